// The web address on the skin stands out from the skin behind it by at least 4.5 : 1 (the
// relative-luminance contrast ratio), at both densities, against every background pixel near it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "tools/skin/SkinArt.h"

namespace {

constexpr double kLeastContrast = 4.5;
// The area whose pixels count as behind the address: its painted pixels' box, this many units
// wider on every side (half its type size; the tray's rim, nine units away, is not behind it).
constexpr int kMarginUnits = 6;

SkinLayout DescribedLayout() {
  std::ifstream file(WINDOW_DESCRIPTION_TEXT);
  const std::string text(std::istreambuf_iterator<char>(file), {});
  return ReadSkinLayout(text);
}

double Linear(std::uint8_t channel) {
  const double value = channel / 255.0;
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(Rgb colour) {
  return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) + 0.0722 * Linear(colour.blue);
}

double Contrast(Rgb a, Rgb b) {
  const double first = RelativeLuminance(a), second = RelativeLuminance(b);
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

std::string Hex(Rgb colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
  return text;
}

// The window drawn as the skin tool draws it, and drawn again with the address's rectangle moved
// off the window: where they differ is what the address paints, and the second shows what lies
// behind it.
struct Drawings {
  SkinPictures withAddress;
  SkinPictures withoutAddress;
};

const Drawings& Drawn() {
  static const Drawings drawings = [] {
    const SkinLayout layout = DescribedLayout();
    SkinLayout moved = layout;
    moved.logo.left = -10 * layout.width;
    return Drawings{DrawSkin(layout), DrawSkin(moved)};
  }();
  return drawings;
}

class AddressContrastTest : public testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Densities, AddressContrastTest, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Scale" + std::to_string(info.param);
                         });

TEST_P(AddressContrastTest, InkStandsOutFromEveryPixelBehindIt) {
  const int scale = GetParam();
  const Picture& with = scale == 1 ? Drawn().withAddress.window : Drawn().withAddress.twice.window;
  const Picture& without =
      scale == 1 ? Drawn().withoutAddress.window : Drawn().withoutAddress.twice.window;
  ASSERT_EQ(with.width, without.width);
  ASSERT_EQ(with.height, without.height);

  // The painted pixels' box, and the ink: the darkest painted colour, where a letter covers a
  // whole pixel.
  int left = with.width, right = -1, top = with.height, bottom = -1, painted = 0;
  Rgb ink{255, 255, 255};
  for (int y = 0; y < with.height; ++y) {
    for (int x = 0; x < with.width; ++x) {
      if (with.At(x, y) == without.At(x, y)) continue;
      ++painted;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
      if (RelativeLuminance(with.At(x, y)) < RelativeLuminance(ink)) ink = with.At(x, y);
    }
  }
  ASSERT_GT(painted, 200 * scale * scale);
  const PixelRect logo = DescribedLayout().logo;
  EXPECT_GE(left, logo.left * scale);
  EXPECT_LT(right, (logo.left + logo.width) * scale);
  EXPECT_GE(top, logo.top * scale);
  EXPECT_LT(bottom, (logo.top + logo.height) * scale);
  const auto solid = std::count(with.pixels.begin(), with.pixels.end(), ink);
  EXPECT_GE(solid, 100 * scale * scale) << Hex(ink) << " is not the letters' own colour";

  // Every pixel behind the address and around it, as the skin shows it without the address.
  const int margin = kMarginUnits * scale;
  double worst = 1e9, red = 0, green = 0, blue = 0;
  Rgb worstBackground;
  int counted = 0;
  for (int y = std::max(0, top - margin); y <= std::min(with.height - 1, bottom + margin); ++y) {
    for (int x = std::max(0, left - margin); x <= std::min(with.width - 1, right + margin); ++x) {
      const Rgb background = without.At(x, y);
      ++counted;
      red += background.red;
      green += background.green;
      blue += background.blue;
      const double contrast = Contrast(ink, background);
      if (contrast < worst) {
        worst = contrast;
        worstBackground = background;
      }
    }
  }
  const auto meanOf = [counted](double sum) {
    return static_cast<std::uint8_t>(std::lround(sum / counted));
  };
  std::ostringstream said;
  said.precision(4);
  said << "the address's " << Hex(ink) << " on " << Hex(worstBackground) << " is " << worst
       << " : 1 (the mean background is " << Hex(Rgb{meanOf(red), meanOf(green), meanOf(blue)})
       << ")";
  EXPECT_GE(worst, kLeastContrast) << said.str();
}

}  // namespace
