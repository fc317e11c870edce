// Code page 1250: its code points, and the capitals of its letters, the Polish ones among them.
#include <gtest/gtest.h>

#include "core/CodePage1250.h"

namespace {

TEST(CodePage1250, GivesTheCodePointsThatWindowsDefines) {
  EXPECT_EQ(CodePoint1250('A'), U'A');
  EXPECT_EQ(CodePoint1250(0xB9), U'\u0105');  // a with ogonek
  EXPECT_EQ(CodePoint1250(0xBF), U'\u017C');  // z with dot above
  EXPECT_EQ(CodePoint1250(0x80), U'\u20AC');  // the euro sign
  EXPECT_EQ(CodePoint1250(0x81), U'\uFFFD');  // undefined
}

// Each small letter of the Polish alphabet beyond ASCII, and its capital, in code page 1250.
TEST(CodePage1250, TheCapitalOfEachPolishLetterIsItsCapital) {
  const struct {
    unsigned char small;
    unsigned char capital;
  } letters[] = {{0xB9, 0xA5}, {0xE6, 0xC6}, {0xEA, 0xCA}, {0xB3, 0xA3}, {0xF1, 0xD1},
                 {0xF3, 0xD3}, {0x9C, 0x8C}, {0x9F, 0x8F}, {0xBF, 0xAF}};
  for (const auto& letter : letters) {
    EXPECT_EQ(UpperCase1250(letter.small), letter.capital) << int{letter.small};
    EXPECT_EQ(UpperCase1250(letter.capital), letter.capital) << int{letter.capital};
  }
  EXPECT_EQ(UpperCase1250('z'), 'Z');
}

TEST(CodePage1250, LeavesWhatIsNoSmallLetterAsItIs) {
  // A digit, a sign, the division sign, sharp s (no capital of its own here), the dot above.
  for (const int byte : {0x35, 0x5F, 0xF7, 0xDF, 0xFF, 0x81}) {
    EXPECT_EQ(UpperCase1250(static_cast<unsigned char>(byte)), byte) << byte;
  }
}

}  // namespace
