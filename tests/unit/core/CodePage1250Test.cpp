// Code page 1250: its code points, the capitals of its letters (the Polish ones among them), and
// its texts in UTF-8.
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

// Each width of UTF-8 that the code page needs: one byte for ASCII, two for the Polish letters,
// three for the euro sign and for the replacement of an undefined byte.
TEST(CodePage1250, GivesTheTextInUtf8) {
  EXPECT_EQ(Utf8Of1250(""), "");
  EXPECT_EQ(Utf8Of1250("0,5 - 12"), "0,5 - 12");
  EXPECT_EQ(Utf8Of1250("\xAFyrafa \xB3\xB9ka"), "\xC5\xBByrafa \xC5\x82\xC4\x85ka");
  EXPECT_EQ(Utf8Of1250("\x80"), "\xE2\x82\xAC");
  EXPECT_EQ(Utf8Of1250("a\x81"), "a\xEF\xBF\xBD");
}
