// What the window picture shows where the program puts its parts: keys of the right colours with
// white symbols, a light plain display, a calm dark title area and the web address.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/skin/SkinFileReader.h"

namespace {

enum class KeyColour { Orange, Green, Blue, Grey };

struct KeyRule {
  std::string name;
  int left;
  int top;
  int height;
  KeyColour colour;
};

void PrintTo(const KeyRule& rule, std::ostream* out) { *out << rule.name; }

constexpr int kKeyWidth = 47;

bool HasColour(Rgb pixel, KeyColour colour) {
  const int r = pixel.red, g = pixel.green, b = pixel.blue;
  switch (colour) {
    case KeyColour::Orange:
      return r > 220 && g > 110 && g < 190 && b < 110;
    case KeyColour::Green:
      return g > r + 60 && g > b + 60;
    case KeyColour::Blue:
      return b > r + 100 && b > g + 40;
    case KeyColour::Grey:
      return std::max({r, g, b}) - std::min({r, g, b}) < 20 && r > 120 && r < 215;
  }
  return false;
}

class KeyTest : public testing::TestWithParam<KeyRule> {};

INSTANTIATE_TEST_SUITE_P(Keypad, KeyTest,
                         testing::Values(KeyRule{"Pk7", 88, 276, 47, KeyColour::Orange},
                                         KeyRule{"Pk8", 139, 276, 47, KeyColour::Orange},
                                         KeyRule{"Pk9", 190, 276, 47, KeyColour::Orange},
                                         KeyRule{"Pk4", 88, 327, 47, KeyColour::Orange},
                                         KeyRule{"Pk5", 139, 327, 47, KeyColour::Orange},
                                         KeyRule{"Pk6", 190, 327, 47, KeyColour::Orange},
                                         KeyRule{"Pk1", 88, 378, 47, KeyColour::Orange},
                                         KeyRule{"Pk2", 139, 378, 47, KeyColour::Orange},
                                         KeyRule{"Pk3", 190, 378, 47, KeyColour::Orange},
                                         KeyRule{"Pk0", 139, 430, 47, KeyColour::Orange},
                                         KeyRule{"PkK", 190, 430, 47, KeyColour::Grey},
                                         KeyRule{"PkZnak", 88, 430, 47, KeyColour::Grey},
                                         KeyRule{"PkDziel", 258, 276, 47, KeyColour::Green},
                                         KeyRule{"PkMnoz", 258, 327, 47, KeyColour::Green},
                                         KeyRule{"PkMinus", 258, 378, 47, KeyColour::Green},
                                         KeyRule{"PkPlus", 258, 430, 47, KeyColour::Green},
                                         KeyRule{"PkUsun", 309, 276, 47, KeyColour::Blue},
                                         KeyRule{"PkWyczysc", 309, 327, 47, KeyColour::Blue},
                                         KeyRule{"PkWynik", 309, 378, 99, KeyColour::Blue}),
                         [](const testing::TestParamInfo<KeyRule>& info) {
                           return info.param.name;
                         });

TEST_P(KeyTest, FaceHasTheKeysColour) {
  const KeyRule& key = GetParam();
  const Picture& window = SkinPicture("okno.bmp");
  // A strip down the key's left side, between its rim and its symbol.
  int matching = 0, counted = 0;
  for (int y = key.top + 6; y < key.top + key.height - 8; ++y) {
    for (int x = key.left + 3; x < key.left + 8; ++x, ++counted) {
      if (HasColour(window.At(x, y), key.colour)) ++matching;
    }
  }
  EXPECT_GT(matching, counted * 9 / 10) << matching << " of " << counted;
}

TEST_P(KeyTest, KeyEndsAtItsRectangle) {
  const KeyRule& key = GetParam();
  const Picture& window = SkinPicture("okno.bmp");
  const int middleX = key.left + kKeyWidth / 2, middleY = key.top + key.height / 2;
  const int right = key.left + kKeyWidth - 1, bottom = key.top + key.height - 1;
  // Just inside each side the key is darker than its face (its rim); two pixels outside, the
  // colour around the keys.
  const Rgb face = window.At(key.left + 5, middleY);
  for (const Rgb rim : {window.At(key.left, middleY), window.At(right, middleY),
                        window.At(middleX, key.top), window.At(middleX, bottom)}) {
    EXPECT_LT(Luma(rim), Luma(face));
  }
  for (const Rgb around : {window.At(key.left - 2, middleY), window.At(right + 2, middleY),
                           window.At(middleX, key.top - 2), window.At(middleX, bottom + 2)}) {
    EXPECT_FALSE(HasColour(around, key.colour));
    EXPECT_GT(SquaredDistance(around, face), 40 * 40);
  }
}

TEST_P(KeyTest, ShowsAWhiteSymbolInTheMiddle) {
  const KeyRule& key = GetParam();
  const Picture& window = SkinPicture("okno.bmp");
  int white = 0, left = 1000, right = -1, top = 1000, bottom = -1;
  for (int y = key.top; y < key.top + key.height; ++y) {
    for (int x = key.left; x < key.left + kKeyWidth; ++x) {
      const Rgb pixel = window.At(x, y);
      if (pixel.red < 245 || pixel.green < 245 || pixel.blue < 245) continue;
      ++white;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  EXPECT_GT(white, 40);
  EXPECT_NEAR((left + right) / 2.0, key.left + kKeyWidth / 2.0, 4);
  EXPECT_NEAR((top + bottom) / 2.0, key.top + key.height / 2.0, 6);
}

// The pixels of a rectangle.
template <typename Check>
void ForEachPixel(const Picture& picture, int left, int top, int width, int height, Check check) {
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) check(picture.At(x, y));
  }
}

TEST(Display, PatchUnderTheDisplayIsLightAndPlain) {
  const Picture& window = SkinPicture("okno.bmp");
  int minimum = 255 * 1000, maximum = 0;
  ForEachPixel(window, 88, 192, 241, 57, [&](Rgb pixel) {
    minimum = std::min(minimum, Luma(pixel));
    maximum = std::max(maximum, Luma(pixel));
  });
  EXPECT_GE(minimum, 235 * 1000);
  EXPECT_LE(maximum - minimum, 6 * 1000);
}

TEST(Title, AreaUnderBothTitleLabelsIsPlainAndDarkEnoughForLightBlueText) {
  // Label1 at 112,136 and its shadow Label2 at 113,137, both 191 x 24.
  const Picture& window = SkinPicture("okno.bmp");
  const Rgb first = window.At(112, 136);
  int farthest = 0, brightest = 0;
  ForEachPixel(window, 112, 136, 192, 25, [&](Rgb pixel) {
    farthest = std::max(farthest, SquaredDistance(pixel, first));
    brightest = std::max(brightest, Luma(pixel));
  });
  EXPECT_LE(farthest, 4 * 4);
  const Rgb lightBlue{150, 210, 255};
  EXPECT_GE(Luma(lightBlue) - brightest, 100 * 1000);
}

bool IsInk(Rgb pixel) { return Luma(pixel) < 110 * 1000; }

TEST(Logo, AddressRunsUpTheLogoRectangle) {
  const Picture& window = SkinPicture("okno.bmp");
  int ink = 0, top = 1000, bottom = -1;
  for (int y = 280; y < 280 + 188; ++y) {
    for (int x = 374; x < 374 + 18; ++x) {
      if (!IsInk(window.At(x, y))) continue;
      ++ink;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  EXPECT_GT(ink, 200);
  // Written upwards, the address is long from top to bottom and centred in the rectangle.
  EXPECT_GE(bottom - top, 100);
  EXPECT_NEAR((top + bottom) / 2.0, 280 + 188 / 2.0, 4);
}

TEST(Logo, NoInkAroundTheLogoRectangle) {
  const Picture& window = SkinPicture("okno.bmp");
  int strayInk = 0;
  for (int y = 272; y < 476; ++y) {
    for (int x = 360; x < 398; ++x) {
      const bool inLogo = x >= 374 && x < 392 && y >= 280 && y < 468;
      if (!inLogo && IsInk(window.At(x, y))) ++strayInk;
    }
  }
  EXPECT_EQ(strayInk, 0);
}

}  // namespace
