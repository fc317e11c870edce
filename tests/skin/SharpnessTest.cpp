// The program's enlargement of the pictures for twice the density, measured against the skin drawn
// directly at a phone's and a tablet's density: within a bound of the drawing, and closer to it
// than the area filter, its cut-out and its edge's coverage too.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tools/skin/Sharpness.h"
#include "tools/skin/SkinArt.h"
#include "ui/Resample.h"

namespace {

SkinLayout DescribedLayout() {
  std::ifstream file(WINDOW_DESCRIPTION_TEXT);
  return ReadSkinLayout(std::string(std::istreambuf_iterator<char>(file), {}));
}

TBitmap BitmapOf(const Picture& picture) {
  std::vector<std::uint32_t> pixels;
  for (const Rgb& p : picture.pixels) {
    pixels.push_back(std::uint32_t{p.red} << 16 | std::uint32_t{p.green} << 8 | p.blue);
  }
  return TBitmap(picture.width, picture.height, std::move(pixels));
}

// The bounds, a little below what this machine's drawing measures (at 3: 35.16 dB against the
// area filter's 34.54, an edge error of 36.5 against 94.9; at 4.6: 32.50 dB against 31.96, 56.9
// against 79.8).
struct SharpnessCase {
  double scale;
  double leastPsnr;      // in dB
  double mostEdgeError;  // of 255
};

void PrintTo(const SharpnessCase& c, std::ostream* out) { *out << "at " << c.scale; }

class Enlargement : public testing::TestWithParam<SharpnessCase> {};

TEST_P(Enlargement, ComesCloserToTheDrawingThanTheAreaFilter) {
  const SharpnessCase& c = GetParam();
  const SkinLayout layout = DescribedLayout();
  const Rgb k = layout.keyColour;
  const TRgb key = std::uint32_t{k.red} << 16 | std::uint32_t{k.green} << 8 | k.blue;
  const TBitmap twice = BitmapOf(DrawWindowAt(layout, 2));
  const Picture drawn = DrawWindowAt(layout, c.scale);
  const std::vector<std::uint8_t> shape = DrawShapeCoverage(layout, c.scale);
  const TBitmap resampled = ResampleKeyed(twice, drawn.width, drawn.height, key);
  const SharpnessFigures figures = MeasureSharpness(drawn, shape, resampled, true, k);
  const SharpnessFigures byArea = MeasureSharpness(
      drawn, shape, ResampleKeyedByArea(twice, drawn.width, drawn.height, key), false, k);
  EXPECT_GE(figures.psnr, c.leastPsnr);
  EXPECT_GE(figures.psnr, byArea.psnr + 0.4);
  EXPECT_GE(figures.ssim, byArea.ssim - 0.002);
  EXPECT_LE(figures.edgeError, c.mostEdgeError);
  EXPECT_LT(figures.cutOff, byArea.cutOff);
  EXPECT_GT(figures.painted, drawn.width * drawn.height / 2);
}

INSTANTIATE_TEST_SUITE_P(Sharpness, Enlargement,
                         testing::Values(SharpnessCase{3, 35.0, 40}, SharpnessCase{4.6, 32.3, 60}));

}  // namespace
