// The window's shape in okno.bmp (and at twice the density): cut out with the key colour alone, a
// third of the picture, spanning exactly its rectangle, with no holes and in one piece; no colour
// near the key colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/skin/SkinFileReader.h"

namespace {

// A pixel that is not the key colour is further than this from it (Euclidean, in RGB steps).
constexpr int kKeyColourMargin = 60;

class SkinBitmapColoursTest : public testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(SkinPictures, SkinBitmapColoursTest,
                         testing::Values("okno.bmp", "min_0.bmp", "min_1.bmp", "zam_0.bmp",
                                         "zam_1.bmp", "Liczmanek.ico", "okno_2x.bmp",
                                         "min_0_2x.bmp", "min_1_2x.bmp", "zam_0_2x.bmp",
                                         "zam_1_2x.bmp"));

TEST_P(SkinBitmapColoursTest, EveryPixelIsTheKeyColourOrPlainlyAnotherColour) {
  const Picture& picture = SkinPicture(GetParam());
  int nearest = 1 << 30;
  for (const Rgb& pixel : picture.pixels) {
    if (!IsKey(pixel)) nearest = std::min(nearest, SquaredDistance(pixel, kCutOutColour));
  }
  EXPECT_GT(nearest, kKeyColourMargin * kKeyColourMargin);
}

TEST(WindowShape, AboutAThirdOfThePictureIsCutOut) {
  const Picture& window = SkinPicture("okno.bmp");
  ASSERT_EQ(window.width, 430);
  ASSERT_EQ(window.height, 561);
  const auto cutOut = std::count_if(window.pixels.begin(), window.pixels.end(), IsKey);
  const double share = static_cast<double>(cutOut) / window.pixels.size();
  EXPECT_GE(share, 0.28);
  EXPECT_LE(share, 0.40);
}

TEST(WindowShape, SpansColumns7To424AndRows5To554) {
  const Picture& window = SkinPicture("okno.bmp");
  int left = window.width, right = -1, top = window.height, bottom = -1;
  for (int y = 0; y < window.height; ++y) {
    for (int x = 0; x < window.width; ++x) {
      if (IsKey(window.At(x, y))) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  EXPECT_EQ(left, 7);
  EXPECT_EQ(right, 424);
  EXPECT_EQ(top, 5);
  EXPECT_EQ(bottom, 554);
}

// Marks every pixel reachable from the seeds through side-by-side neighbours that match.
std::vector<bool> Flood(const Picture& picture, const std::vector<int>& seeds, bool key) {
  std::vector<bool> reached(picture.pixels.size(), false);
  std::vector<int> pending;
  for (const int seed : seeds) {
    if (IsKey(picture.pixels[seed]) == key && !reached[seed]) {
      reached[seed] = true;
      pending.push_back(seed);
    }
  }
  while (!pending.empty()) {
    const int at = pending.back();
    pending.pop_back();
    const int x = at % picture.width, y = at / picture.width;
    const int neighbours[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const auto& [nx, ny] : neighbours) {
      if (nx < 0 || ny < 0 || nx >= picture.width || ny >= picture.height) continue;
      const int next = ny * picture.width + nx;
      if (reached[next] || IsKey(picture.pixels[next]) != key) continue;
      reached[next] = true;
      pending.push_back(next);
    }
  }
  return reached;
}

// The window's picture, and the same drawn for twice the density.
class WindowShapes : public testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(BothDensities, WindowShapes, testing::Values("okno.bmp", "okno_2x.bmp"));

TEST_P(WindowShapes, KeyColourOnlyOutsideTheShapeNoHoles) {
  const Picture& window = SkinPicture(GetParam());
  std::vector<int> border;
  for (int x = 0; x < window.width; ++x) {
    border.push_back(x);
    border.push_back((window.height - 1) * window.width + x);
  }
  for (int y = 0; y < window.height; ++y) {
    border.push_back(y * window.width);
    border.push_back(y * window.width + window.width - 1);
  }
  const std::vector<bool> outside = Flood(window, border, true);
  int enclosed = 0;
  for (std::size_t at = 0; at < window.pixels.size(); ++at) {
    if (IsKey(window.pixels[at]) && !outside[at]) ++enclosed;
  }
  EXPECT_EQ(enclosed, 0);
}

TEST_P(WindowShapes, ShapeIsOnePiece) {
  const Picture& window = SkinPicture(GetParam());
  // The middle of the display lies inside the shape.
  const int scale = window.width / 430;
  const int middle = 220 * scale * window.width + 208 * scale;
  ASSERT_FALSE(IsKey(window.pixels[middle]));
  const std::vector<bool> piece = Flood(window, {middle}, false);
  int apart = 0;
  for (std::size_t at = 0; at < window.pixels.size(); ++at) {
    if (!IsKey(window.pixels[at]) && !piece[at]) ++apart;
  }
  EXPECT_EQ(apart, 0);
}

TEST_P(WindowShapes, EdgeOfTheShapeIsDarkOutline) {
  // Every shape pixel beside the cut-out is dark: the outline is drawn against the shape's own
  // colours, never blended with the key colour.
  const Picture& window = SkinPicture(GetParam());
  int edgePixels = 0, lightEdgePixels = 0;
  for (int y = 1; y + 1 < window.height; ++y) {
    for (int x = 1; x + 1 < window.width; ++x) {
      if (IsKey(window.At(x, y))) continue;
      if (!IsKey(window.At(x - 1, y)) && !IsKey(window.At(x + 1, y)) &&
          !IsKey(window.At(x, y - 1)) && !IsKey(window.At(x, y + 1))) {
        continue;
      }
      ++edgePixels;
      if (Luma(window.At(x, y)) > 160 * 1000) ++lightEdgePixels;
    }
  }
  EXPECT_GT(edgePixels, 1500);
  EXPECT_EQ(lightEdgePixels, 0);
}

}  // namespace
