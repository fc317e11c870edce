// Wrapping a label's text and placing its lines: breaks at blanks, breaks inside a word too wide
// for a line, the last lines of a text too tall, and the alignments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/TextLayout.h"

namespace {

// Every character 10 pixels wide, a blank 5.
int Width(std::string_view text) {
  int width = 0;
  for (const char c : text) width += c == ' ' ? 5 : 10;
  return width;
}

struct WrapCase {
  std::string text;
  int width;
  std::vector<std::string> lines;
};

class Wrapping : public testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksWhereTheLineIsFull) {
  EXPECT_EQ(WrapText(GetParam().text, GetParam().width, Width), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Wrapping,
    testing::Values(WrapCase{"", 100, {}}, WrapCase{"12345", 50, {"12345"}},
                    WrapCase{"0,333333333333333", 100, {"0,33333333", "3333333"}},
                    WrapCase{"123456", 49, {"1234", "56"}},
                    // Narrower than one character: one character a line all the same.
                    WrapCase{"123", 5, {"1", "2", "3"}},
                    // At blanks where a line can end there, the blanks belonging to no line.
                    WrapCase{"ab cd ef", 50, {"ab cd", "ef"}},
                    WrapCase{"abcd  efgh", 40, {"abcd", "efgh"}},
                    // A blank right after the part that fits lets the line end there.
                    WrapCase{"ab cde fg", 55, {"ab cde", "fg"}},
                    WrapCase{"ab cdefghijklm", 60, {"ab", "cdefgh", "ijklm"}}));

TEST(TextPlacing, CentresTheLinesBothWays) {
  const TTextLayout centred{TAlignment::taCenter, TTextVerticalLayout::tlCenter, true};
  EXPECT_EQ(LayOutText("123456", TRect{10, 20, 60, 80}, centred, Width, 20),
            (std::vector<TPlacedLine>{{"12345", 10, 30}, {"6", 30, 50}}));
}

TEST(TextPlacing, ShowsTheLastLinesThatFitOfATextTooTall) {
  const TTextLayout centred{TAlignment::taCenter, TTextVerticalLayout::tlCenter, true};
  EXPECT_EQ(LayOutText("1234567890123", TRect{0, 0, 40, 50}, centred, Width, 20),
            (std::vector<TPlacedLine>{{"9012", 0, 5}, {"3", 15, 25}}));
  // A rectangle lower than a line still shows the last line.
  EXPECT_EQ(LayOutText("123456", TRect{0, 0, 40, 10}, centred, Width, 20),
            (std::vector<TPlacedLine>{{"56", 10, -5}}));
}

TEST(TextPlacing, AlignsRightAndBottomAndLeavesUnwrappedTextOnOneLine) {
  const TTextLayout rightBottom{TAlignment::taRightJustify, TTextVerticalLayout::tlBottom, false};
  EXPECT_EQ(LayOutText("123456", TRect{0, 0, 40, 50}, rightBottom, Width, 20),
            (std::vector<TPlacedLine>{{"123456", -20, 30}}));
  const TTextLayout topLeft{TAlignment::taLeftJustify, TTextVerticalLayout::tlTop, true};
  EXPECT_EQ(LayOutText("ab cd", TRect{5, 5, 40, 50}, topLeft, Width, 20),
            (std::vector<TPlacedLine>{{"ab", 5, 5}, {"cd", 5, 25}}));
}

}  // namespace
