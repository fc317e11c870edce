// The round buttons: resting pictures cut from the window, round with cut-out corners, green with
// a white dash and red with a white cross, and lit pictures lighter with the same outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/skin/SkinFileReader.h"

namespace {

// Checks the minimise and close buttons, each as a pair of pictures, resting and lit, against the
// rectangle of its component and the window picture beneath it. Every test runs once for each
// ButtonRule. IsKey tells the cut-out pixels from the visible ones, and IsWhite tells the mark
// from the coloured face; the outline, brightness, colour and mark tests all build on these two.
// The rule's mark also decides which colour the button must have.
enum class Mark { Dash, Cross };

struct ButtonRule {
  std::string restName;
  std::string litName;
  std::string component;  // the button's component in the window description
  Mark mark;
};

void PrintTo(const ButtonRule& rule, std::ostream* out) { *out << rule.restName; }

class ButtonTest : public testing::TestWithParam<ButtonRule> {};

INSTANTIATE_TEST_SUITE_P(RoundButtons, ButtonTest,
                         testing::Values(ButtonRule{"min_0.bmp", "min_1.bmp", "PkMini", Mark::Dash},
                                         ButtonRule{"zam_0.bmp", "zam_1.bmp", "PkX", Mark::Cross}));

// All three channels must reach 240, so (240, 240, 240) is white and (255, 255, 239) is not. Paler
// shades at the edge of a mark therefore count as face.
bool IsWhite(Rgb colour) { return colour.red >= 240 && colour.green >= 240 && colour.blue >= 240; }

TEST_P(ButtonTest, RestingPictureEqualsTheWindowUnderTheButton) {
  const ButtonRule& rule = GetParam();
  const ComponentRect place = ComponentPlace(rule.component);
  const Picture& window = SkinPicture("okno.bmp");
  const Picture& rest = SkinPicture(rule.restName);
  // The sizes are asserted first because the loops below use the component's rectangle to index
  // the button picture.
  ASSERT_EQ(rest.width, place.width);
  ASSERT_EQ(rest.height, place.height);
  int differing = 0;
  for (int y = 0; y < place.height; ++y) {
    for (int x = 0; x < place.width; ++x) {
      // The cut-out corners are compared too, so the window picture must hold the same cut-out
      // colour around its buttons.
      if (!(rest.At(x, y) == window.At(place.left + x, place.top + y))) ++differing;
    }
  }
  EXPECT_EQ(differing, 0);
}

TEST_P(ButtonTest, CornersOfTheRectangleAreCutOut) {
  const ButtonRule& rule = GetParam();
  const ComponentRect place = ComponentPlace(rule.component);
  for (const std::string& name : {rule.restName, rule.litName}) {
    const Picture& button = SkinPicture(name);
    // A small triangle at each corner: the pixels whose distance from it along both edges is
    // under 5.
    for (int dy = 0; dy < 5; ++dy) {
      // The rows of the triangle shrink from five pixels to one, 15 for each corner. The same dx
      // and dy, mirrored, serve all four corners.
      for (int dx = 0; dx + dy < 5; ++dx) {
        const int right = place.width - 1 - dx, bottom = place.height - 1 - dy;
        EXPECT_TRUE(IsKey(button.At(dx, dy))) << name << " top left " << dx << "," << dy;
        EXPECT_TRUE(IsKey(button.At(right, dy))) << name << " top right " << dx << "," << dy;
        EXPECT_TRUE(IsKey(button.At(dx, bottom))) << name << " bottom left " << dx << "," << dy;
        EXPECT_TRUE(IsKey(button.At(right, bottom))) << name << " bottom right " << dx << "," << dy;
      }
    }
  }
}

TEST_P(ButtonTest, ShapeIsTheEllipseInTheRectangle) {
  const ButtonRule& rule = GetParam();
  const ComponentRect place = ComponentPlace(rule.component);
  const Picture& button = SkinPicture(rule.restName);
  const double radiusX = place.width / 2.0, radiusY = place.height / 2.0;
  int disagreeing = 0, inside = 0;
  for (int y = 0; y < place.height; ++y) {
    for (int x = 0; x < place.width; ++x) {
      // The half moves from the pixel's corner to its centre, which keeps the ellipse symmetric:
      // at width 44, columns 0 and 43 give -0.977 and 0.977.
      const double u = (x + 0.5 - radiusX) / radiusX, v = (y + 0.5 - radiusY) / radiusY;
      const bool inEllipse = u * u + v * v < 1.0;
      if (inEllipse) ++inside;
      // A pixel should be either in the ellipse or cut out, so equal answers are the disagreement.
      if (inEllipse == IsKey(button.At(x, y))) ++disagreeing;
    }
  }
  // Allows for the edge, where a pixel may fall either way: a 44 by 51 ellipse covers about 1762
  // pixels, and 1762 / 50 = 35, so at most 34 may disagree.
  EXPECT_LT(disagreeing, inside / 50);
}

TEST_P(ButtonTest, LitPictureHasExactlyTheSameOutline) {
  const ButtonRule& rule = GetParam();
  const Picture& rest = SkinPicture(rule.restName);
  const Picture& lit = SkinPicture(rule.litName);
  ASSERT_EQ(lit.width, rest.width);
  ASSERT_EQ(lit.height, rest.height);
  int differing = 0;
  for (std::size_t at = 0; at < rest.pixels.size(); ++at) {
    // Counts a pixel cut out in only one of the two pictures, so the outline may neither grow nor
    // shrink when the button lights up.
    if (IsKey(rest.pixels[at]) != IsKey(lit.pixels[at])) ++differing;
  }
  EXPECT_EQ(differing, 0);
}

TEST_P(ButtonTest, LitPictureIsNowhereDarker) {
  const ButtonRule& rule = GetParam();
  const Picture& rest = SkinPicture(rule.restName);
  const Picture& lit = SkinPicture(rule.litName);
  int darker = 0;
  for (std::size_t at = 0; at < rest.pixels.size(); ++at) {
    const Rgb before = rest.pixels[at], after = lit.pixels[at];
    if (IsKey(before)) continue;
    // Each channel is compared by itself: going from (100, 50, 50) to (200, 60, 49) counts as
    // darker although the pixel is brighter on the whole.
    if (after.red < before.red || after.green < before.green || after.blue < before.blue) {
      ++darker;
    }
  }
  EXPECT_EQ(darker, 0);
}

TEST_P(ButtonTest, LitPictureIsPlainlyLighter) {
  const ButtonRule& rule = GetParam();
  const Picture& rest = SkinPicture(rule.restName);
  const Picture& lit = SkinPicture(rule.litName);
  long long restLuma = 0, litLuma = 0;
  int shown = 0, lighter = 0;
  for (std::size_t at = 0; at < rest.pixels.size(); ++at) {
    if (IsKey(rest.pixels[at])) continue;
    ++shown;
    restLuma += Luma(rest.pixels[at]);
    litLuma += Luma(lit.pixels[at]);
    // Counts the pixels that gain at least 8 on the 0 to 255 scale. The mean alone could be met by
    // a small, very bright spot; the share below makes the light spread over more than six tenths
    // of the button.
    if (Luma(lit.pixels[at]) >= Luma(rest.pixels[at]) + 8 * 1000) ++lighter;
  }
  ASSERT_GT(shown, 0);
  // Mean brightness, on the 0 to 255 scale, at least 25 higher.
  EXPECT_GE((litLuma - restLuma) / shown, 25 * 1000);
  EXPECT_GT(lighter, shown * 6 / 10);
}

TEST_P(ButtonTest, ColourIsGreenForMinimiseAndRedForClose) {
  const ButtonRule& rule = GetParam();
  const Picture& button = SkinPicture(rule.restName);
  long long red = 0, green = 0, blue = 0;
  int counted = 0;
  for (const Rgb& pixel : button.pixels) {
    // The white mark would draw the three means together and hide the face's colour, and the
    // cut-out colour does not belong to the button.
    if (IsKey(pixel) || IsWhite(pixel)) continue;
    red += pixel.red;
    green += pixel.green;
    blue += pixel.blue;
    ++counted;
  }
  // Guards the divisions below against a picture with no coloured pixel.
  ASSERT_GT(counted, 0);
  red /= counted;
  green /= counted;
  blue /= counted;
  if (rule.mark == Mark::Dash) {
    // A mean of (60, 170, 80) passes as green: 170 is over both 120 and 140.
    EXPECT_GT(green, red + 60);
    EXPECT_GT(green, blue + 60);
  } else {
    EXPECT_GT(red, green + 90);
    EXPECT_GT(red, blue + 90);
  }
}

TEST_P(ButtonTest, WhiteMarkInTheMiddle) {
  const ButtonRule& rule = GetParam();
  const ComponentRect place = ComponentPlace(rule.component);
  for (const std::string& name : {rule.restName, rule.litName}) {
    const Picture& button = SkinPicture(name);
    // The bounds start outside the picture on the opposite sides. With no white pixel, right stays
    // at -1, which the assertion after the loops reports before the bounds are used.
    int left = place.width, right = -1, top = place.height, bottom = -1;
    for (int y = 0; y < place.height; ++y) {
      for (int x = 0; x < place.width; ++x) {
        if (!IsWhite(button.At(x, y))) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    ASSERT_GE(right, 0) << name << " has no white mark";
    const int markWidth = right - left + 1, markHeight = bottom - top + 1;
    // The middle of the mark's bounding box, not of its pixels' weight. White in columns 14 to 29
    // gives (14 + 29) / 2 = 21, against 44 / 2 = 22 for the picture.
    const int middleX = (left + right) / 2, middleY = (top + bottom) / 2;
    EXPECT_NEAR(middleX, place.width / 2, 3) << name;
    EXPECT_NEAR(middleY, place.height / 2, 4) << name;
    EXPECT_GE(markWidth, place.width / 3) << name;
    if (rule.mark == Mark::Dash) {
      EXPECT_GE(markWidth, 2 * markHeight) << name;
    } else {
      // A cross: about as high as wide, white in the middle and at its four ends, not between
      // its arms.
      EXPECT_NEAR(markWidth, markHeight, 3) << name;
      EXPECT_TRUE(IsWhite(button.At(middleX, middleY))) << name;
      // Taken two pixels in from the corner of the bounding box, since the end of an arm need not
      // fill the corner itself.
      EXPECT_TRUE(IsWhite(button.At(left + 2, top + 2))) << name;
      EXPECT_TRUE(IsWhite(button.At(right - 2, bottom - 2))) << name;
      // One pixel in from the middle of the box's side, where a cross leaves a gap but a filled
      // square or disc would be white.
      EXPECT_FALSE(IsWhite(button.At(middleX, top + 1))) << name;
      EXPECT_FALSE(IsWhite(button.At(left + 1, middleY))) << name;
    }
  }
}

}  // namespace
