// What the window picture shows where the program puts its parts: keys of the right colours with
// white symbols, a light plain display, a calm dark title area and the web address.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/skin/SkinFileReader.h"

namespace {

// Samples okno.bmp at the rectangles that ComponentPlace gives for the window's components and
// checks the colours found there. The keypad tests run once for each KeyRule: the rule's name
// finds the rectangle, and its colour picks the thresholds in HasColour. The display, title and
// logo tests work on brightness instead, through Luma, whose values are thousandths of the 0 to
// 255 scale, so limits are written as 235 * 1000. The tests share no state, so they can run in any
// order.
enum class KeyColour { Orange, Green, Blue, Grey };

struct KeyRule {
  std::string name;  // the key's component in the window description
  KeyColour colour;
};

// GoogleTest finds this overload through the namespace of KeyRule, so the two must stay in the
// same namespace.
void PrintTo(const KeyRule& rule, std::ostream* out) { *out << rule.name; }

// The ranges are wide enough for shading but keep the colours apart. White fits none of them:
// (255, 255, 255) has too much blue for orange, no leading channel for green or blue, and red over
// 214 for grey. A grey such as (150, 155, 160) passes, with a spread of 10 between its channels.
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
  // Reached only by a value that is none of the enumerators.
  return false;
}

class KeyTest : public testing::TestWithParam<KeyRule> {};

// The last argument names each test after its component, so the names in this list must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Keypad, KeyTest,
    testing::Values(KeyRule{"Pk7", KeyColour::Orange}, KeyRule{"Pk8", KeyColour::Orange},
                    KeyRule{"Pk9", KeyColour::Orange}, KeyRule{"Pk4", KeyColour::Orange},
                    KeyRule{"Pk5", KeyColour::Orange}, KeyRule{"Pk6", KeyColour::Orange},
                    KeyRule{"Pk1", KeyColour::Orange}, KeyRule{"Pk2", KeyColour::Orange},
                    KeyRule{"Pk3", KeyColour::Orange}, KeyRule{"Pk0", KeyColour::Orange},
                    KeyRule{"PkK", KeyColour::Grey}, KeyRule{"PkZnak", KeyColour::Grey},
                    KeyRule{"PkDziel", KeyColour::Green}, KeyRule{"PkMnoz", KeyColour::Green},
                    KeyRule{"PkMinus", KeyColour::Green}, KeyRule{"PkPlus", KeyColour::Green},
                    KeyRule{"PkUsun", KeyColour::Blue}, KeyRule{"PkWyczysc", KeyColour::Blue},
                    KeyRule{"PkWynik", KeyColour::Blue}),
    [](const testing::TestParamInfo<KeyRule>& info) { return info.param.name; });

TEST_P(KeyTest, FaceHasTheKeysColour) {
  const ComponentRect key = ComponentPlace(GetParam().name);
  const Picture& window = SkinPicture("okno.bmp");
  // A strip down the key's left side, between its rim and its symbol.
  int matching = 0, counted = 0;
  // The strip is five columns wide and leaves out the top 6 and bottom 8 rows, where the key's
  // edge would be counted as a wrong colour.
  for (int y = key.top + 6; y < key.top + key.height - 8; ++y) {
    for (int x = key.left + 3; x < key.left + 8; ++x, ++counted) {
      if (HasColour(window.At(x, y), GetParam().colour)) ++matching;
    }
  }
  // More than nine tenths must match, which leaves room for a few odd pixels: of 100 counted, at
  // least 91. The comparison is strict, so an empty strip fails as well.
  EXPECT_GT(matching, counted * 9 / 10) << matching << " of " << counted;
}

TEST_P(KeyTest, KeyEndsAtItsRectangle) {
  const ComponentRect key = ComponentPlace(GetParam().name);
  const Picture& window = SkinPicture("okno.bmp");
  const int middleX = key.left + key.width / 2, middleY = key.top + key.height / 2;
  // The last column and row inside the key, hence the - 1: a key at left 10 with width 20 ends at
  // column 29, and the outside sample is taken at 31.
  const int right = key.left + key.width - 1, bottom = key.top + key.height - 1;
  // Just inside each side the key is darker than its face (its rim); two pixels outside, the
  // colour around the keys.
  const Rgb face = window.At(key.left + 5, middleY);
  for (const Rgb rim : {window.At(key.left, middleY), window.At(right, middleY),
                        window.At(middleX, key.top), window.At(middleX, bottom)}) {
    EXPECT_LT(Luma(rim), Luma(face));
  }
  for (const Rgb around : {window.At(key.left - 2, middleY), window.At(right + 2, middleY),
                           window.At(middleX, key.top - 2), window.At(middleX, bottom + 2)}) {
    // Both checks are needed: a colour can fall just outside the ranges of HasColour and still
    // look almost like the face.
    EXPECT_FALSE(HasColour(around, GetParam().colour));
    EXPECT_GT(SquaredDistance(around, face), 40 * 40);
  }
}

TEST_P(KeyTest, ShowsAWhiteSymbolInTheMiddle) {
  const ComponentRect key = ComponentPlace(GetParam().name);
  const Picture& window = SkinPicture("okno.bmp");
  // The bounds start beyond any coordinate of the picture, so the first white pixel sets all four.
  int white = 0, left = 1000, right = -1, top = 1000, bottom = -1;
  for (int y = key.top; y < key.top + key.height; ++y) {
    for (int x = key.left; x < key.left + key.width; ++x) {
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
  // The left side averages pixel indices while the right side is measured from the key's edge, so
  // a perfectly centred symbol is already half a pixel off: columns 10 to 29 average 19.5 against
  // 20. The tolerance covers this.
  EXPECT_NEAR((left + right) / 2.0, key.left + key.width / 2.0, 4);
  EXPECT_NEAR((top + bottom) / 2.0, key.top + key.height / 2.0, 6);
}

// The pixels of a rectangle.
template <typename Check>
void ForEachPixel(const Picture& picture, int left, int top, int width, int height, Check check) {
  // The check receives the colour without its position and is not called at all if the width or
  // height is zero.
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) check(picture.At(x, y));
  }
}

TEST(Display, PatchUnderTheDisplayIsLightAndPlain) {
  const Picture& window = SkinPicture("okno.bmp");
  const ComponentRect display = ComponentPlace("Calc");
  int minimum = 255 * 1000, maximum = 0;
  ForEachPixel(window, display.left, display.top, display.width, display.height, [&](Rgb pixel) {
    minimum = std::min(minimum, Luma(pixel));
    maximum = std::max(maximum, Luma(pixel));
  });
  EXPECT_GE(minimum, 235 * 1000);
  // The limit is on the whole spread, not on neighbouring pixels: brightness from 236 to 243 fails
  // although each pixel is light enough.
  EXPECT_LE(maximum - minimum, 6 * 1000);
}

TEST(Title, AreaUnderBothTitleLabelsIsPlainAndDarkEnoughForLightBlueText) {
  // The title, and its shadow one pixel right of and below it.
  const ComponentRect title = ComponentPlace("Label1");
  const ComponentRect shadow = ComponentPlace("Label2");
  const Picture& window = SkinPicture("okno.bmp");
  const Rgb first = window.At(title.left, title.top);
  int farthest = 0, brightest = 0;
  // One rectangle from the title's top left corner to the shadow's bottom right one. With the
  // title at left 10 and a shadow at left 11 and 100 wide, it is 101 columns wide.
  ForEachPixel(window, title.left, title.top, shadow.left + shadow.width - title.left,
               shadow.top + shadow.height - title.top, [&](Rgb pixel) {
                 // Measured from the one corner pixel, so a slow gradient adds up and is found
                 // too.
                 farthest = std::max(farthest, SquaredDistance(pixel, first));
                 brightest = std::max(brightest, Luma(pixel));
               });
  EXPECT_LE(farthest, 4 * 4);
  const Rgb lightBlue{150, 210, 255};
  EXPECT_GE(Luma(lightBlue) - brightest, 100 * 1000);
}

// Both logo tests use this one limit, so what counts as writing inside the rectangle also counts
// as stray ink outside it.
bool IsInk(Rgb pixel) { return Luma(pixel) < 110 * 1000; }

TEST(Logo, AddressRunsUpTheLogoRectangle) {
  const Picture& window = SkinPicture("okno.bmp");
  const ComponentRect logo = ComponentPlace("ImgLogo");
  int ink = 0, top = 1000, bottom = -1;
  for (int y = logo.top; y < logo.top + logo.height; ++y) {
    for (int x = logo.left; x < logo.left + logo.width; ++x) {
      if (!IsInk(window.At(x, y))) continue;
      ++ink;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  EXPECT_GT(ink, 200);
  // Written upwards, the address is long from top to bottom and centred in the rectangle.
  EXPECT_GE(bottom - top, 100);
  EXPECT_NEAR((top + bottom) / 2.0, logo.top + logo.height / 2.0, 4);
}

TEST(Logo, NoInkAroundTheLogoRectangle) {
  const Picture& window = SkinPicture("okno.bmp");
  const ComponentRect logo = ComponentPlace("ImgLogo");
  int strayInk = 0;
  // A margin of 8 pixels above and below, of 14 to the keys on the left and 6 on the right.
  for (int y = logo.top - 8; y < logo.top + logo.height + 8; ++y) {
    for (int x = logo.left - 14; x < logo.left + logo.width + 6; ++x) {
      // The loops cover the rectangle together with its margins, so the address's own ink has to
      // be left out here.
      const bool inLogo = x >= logo.left && x < logo.left + logo.width && y >= logo.top &&
                          y < logo.top + logo.height;
      if (!inLogo && IsInk(window.At(x, y))) ++strayInk;
    }
  }
  EXPECT_EQ(strayInk, 0);
}

}  // namespace
