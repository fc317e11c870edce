// The page's letters measure as FreeType measures DejaVu Sans in the shells that paint into memory:
// every character of the code page alone, texts of the characters that the page shows letter by
// letter, line heights and baselines, in both cuts at every height from 0 to 1024 pixels (beyond
// any density that a page reaches).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/raster/FreeTypeFace.h"
#include "platform/web/LetterFigures.h"

namespace {

constexpr int LargestHeight = 1024;

// Texts as the window shows them, in code page 1250: its title, the display's alphabet, a long
// display and the whole code page.
std::vector<std::string> Texts() {
  std::string codePage;
  for (int byte = 1; byte < 256; ++byte) codePage += static_cast<char>(byte);
  return {"Rachmistrzyk", "0123456789,-ENAIF", "-0,666666666666667E-4951",
          "\xA5\xB9\x8C\x9C\xAF\xBF", codePage};
}

class LetterFigures : public testing::TestWithParam<bool> {
 protected:
  TFreeTypeFace face_ = DejaVuSansFace();
};

TEST_P(LetterFigures, GiveFreeTypesLineHeightAndBaseline) {
  for (int height = 0; height <= LargestHeight; ++height) {
    const TFontSpec font{"Verdana", height, GetParam()};
    ASSERT_EQ(LetterLineHeight(font), face_.LineHeight(font)) << "at " << height;
    ASSERT_EQ(LetterAscent(font), face_.Ascent(font)) << "at " << height;
  }
}

TEST_P(LetterFigures, GiveFreeTypesAdvanceForEveryCharacter) {
  for (int height = 0; height <= LargestHeight; ++height) {
    const TFontSpec font{"Verdana", height, GetParam()};
    for (int byte = 0; byte < 256; ++byte) {
      const std::string letter(1, static_cast<char>(byte));
      ASSERT_EQ(LetterTextWidth(letter, font), face_.Width(letter, font))
          << "byte " << byte << " at " << height;
    }
  }
}

// Each letter's place is where FreeType's pen puts it: the cell's left edge and the width of the
// text before it; the whole text's width is the rounded sum, not the sum of rounded letters.
TEST_P(LetterFigures, PlaceEachLetterWhereFreeTypesPenStands) {
  constexpr int Left = 37;
  for (int height = 0; height <= LargestHeight; height += height < 64 ? 1 : 7) {
    const TFontSpec font{"Tahoma", height, GetParam()};
    for (const std::string& text : Texts()) {
      ASSERT_EQ(LetterTextWidth(text, font), face_.Width(text, font))
          << text.size() << " characters at " << height;
      const std::vector<int> places = LetterPlaces(text, Left, font);
      ASSERT_EQ(places.size(), text.size());
      for (std::size_t i = 0; i < text.size(); ++i) {
        ASSERT_EQ(places[i], Left + face_.Width(text.substr(0, i), font))
            << "character " << i << " of " << text.size() << " at " << height;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothCuts, LetterFigures, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& cut) {
                           return cut.param ? "Bold" : "Regular";
                         });

}  // namespace
