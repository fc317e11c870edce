// The keyed filters: the cut-out stays exact, what is not cut out never becomes it, the coverage of
// the cut-out's edge is kept beside the pixels, and an enlargement interpolates.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ui/Resample.h"

namespace {

// Small pictures go through ResampleKeyed with K as the key colour, and the size and pixels that
// come back must match the table exactly. The table covers unchanged, reduced and enlarged sizes,
// with ground pixels (those equal to K) both alone and mixed with others.
constexpr TRgb K = 0xDD3086;  // the key colour, RGB 221,48,134
constexpr TRgb R = 0xFF0000;
constexpr TRgb G = 0x00FF00;
constexpr TRgb B = 0x0000FF;
constexpr TRgb W = 0xFFFFFF;

struct ResampleCase {
  std::string what;
  int width;
  int height;
  std::vector<std::uint32_t> pixels;
  int toWidth;
  int toHeight;
  std::vector<std::uint32_t> expected;
  std::vector<std::uint8_t> coverage;  // none where every pixel is all cut out or all painted
  std::vector<std::uint32_t> fringe;   // the colours of the partly covered key pixels
};

// GoogleTest finds this overload by argument type and names a failing case by its description.
void PrintTo(const ResampleCase& c, std::ostream* out) { *out << c.what; }

class Resampling : public testing::TestWithParam<ResampleCase> {};

TEST_P(Resampling, KeepsTheCutOutExactAndItsCoverage) {
  const ResampleCase& c = GetParam();
  const TBitmap result =
      ResampleKeyed(TBitmap(c.width, c.height, c.pixels), c.toWidth, c.toHeight, K);
  EXPECT_EQ(result.Width(), c.toWidth);
  EXPECT_EQ(result.Height(), c.toHeight);
  EXPECT_EQ(result.Pixels(), c.expected);
  EXPECT_EQ(result.Coverage(), c.coverage);
  EXPECT_EQ(result.Fringe(), c.fringe);
}

// Made a row at a time, as a page makes a large picture between its tasks: the same picture, in
// as many steps as it has rows (a picture of the source's size is there at once).
TEST_P(Resampling, MadeRowByRowIsTheSame) {
  const ResampleCase& c = GetParam();
  const TBitmap source(c.width, c.height, c.pixels);
  TKeyedResampling resampling(source, c.toWidth, c.toHeight, K);
  int steps = 1;
  while (!resampling.Continue(1)) ++steps;
  const bool same = c.toWidth == c.width && c.toHeight == c.height;
  EXPECT_EQ(steps, same ? 1 : c.toHeight);
  const TBitmap result = resampling.Result();
  EXPECT_EQ(result.Width(), c.toWidth);
  EXPECT_EQ(result.Pixels(), c.expected);
  EXPECT_EQ(result.Coverage(), c.coverage);
  EXPECT_EQ(result.Fringe(), c.fringe);
}

// Catmull-Rom at a quarter and three quarters of a pixel from a key/white step, both sides: the
// painted share is 0.8671875 - 0.0703125 on one side and 0.2265625 - 0.0234375 on the other, which
// is 203 and 52 of 255; a pixel whose negative lobe falls on the key has more than all of it, 255.
INSTANTIATE_TEST_SUITE_P(
    Keyed, Resampling,
    testing::Values(
        ResampleCase{"the same size is the same picture", 2, 1, {K, R}, 2, 1, {K, R}, {}, {}},
        ResampleCase{"all ground stays ground", 2, 2, {K, K, K, K}, 1, 1, {K}, {}, {}},
        ResampleCase{"mostly ground is ground, a quarter covered by red",
                     2,
                     2,
                     {K, K, K, R},
                     1,
                     1,
                     {K},
                     {64},
                     {R}},
        ResampleCase{"half ground is the rest's average", 2, 2, {K, R, K, R}, 1, 1, {R}, {128}, {}},
        ResampleCase{"the average of the pixels that are not ground",
                     2,
                     2,
                     {K, R, G, B},
                     1,
                     1,
                     {0x555555},
                     {191},
                     {}},
        ResampleCase{"an average that would be the key colour is a step of blue away",
                     2,
                     1,
                     {0xDD3085, 0xDD3087},
                     1,
                     1,
                     {0xDD3087},
                     {},
                     {}},
        ResampleCase{"enlarged, the edge is interpolated and the cut-out stays where it was",
                     2,
                     1,
                     {K, W},
                     4,
                     2,
                     {K, K, W, W, K, K, W, W},
                     {0, 52, 203, 255, 0, 52, 203, 255},
                     {W, W}},
        ResampleCase{"enlarged, the step's overshoot stays within a channel",
                     4,
                     1,
                     {0x000000, 0x000000, W, W},
                     8,
                     1,
                     {0x000000, 0x000000, 0x000000, 0x343434, 0xCBCBCB, W, W, W},
                     {},
                     {}},
        ResampleCase{"shrunk across and enlarged down, each axis its own filter",
                     2,
                     1,
                     {K, W},
                     1,
                     2,
                     {W, W},
                     {128, 128},
                     {}},
        ResampleCase{"three to two, the middle pixel shared",
                     3,
                     1,
                     {R, G, B},
                     2,
                     1,
                     {0xAA5500, 0x0055AA},
                     {},
                     {}},
        ResampleCase{"three to two, a shared ground pixel is outweighed",
                     3,
                     1,
                     {W, K, W},
                     2,
                     1,
                     {W, W},
                     {170, 170},
                     {}}));

// The enlargement follows a straight ramp exactly wherever its four pixels lie inside the picture
// (output i's centre lies at i / 2 - 1/4 of the source's pixels, 16 i - 8 on a ramp of 32 a
// pixel), across and down, with the key colour beside it, where the area filter only repeats each
// pixel twice.
TEST(Enlarging, FollowsAStraightRampAcrossAndDown) {
  std::vector<std::uint32_t> ramp;
  for (std::uint32_t v = 0; v < 256; v += 32) ramp.push_back(v << 16 | v << 8 | v);
  std::vector<std::uint32_t> across = ramp;
  across.insert(across.end(), ramp.size(), K);
  std::vector<std::uint32_t> down;
  for (const std::uint32_t pixel : ramp) down.insert(down.end(), {pixel, K});
  const TBitmap acrossSource(8, 2, across), downSource(2, 8, down);
  const TBitmap enlargedAcross = ResampleKeyed(acrossSource, 16, 4, K);
  const TBitmap enlargedDown = ResampleKeyed(downSource, 4, 16, K);
  const TBitmap byArea = ResampleKeyedByArea(acrossSource, 16, 4, K);
  for (int i = 3; i <= 12; ++i) {
    const std::uint32_t v = 16 * static_cast<std::uint32_t>(i) - 8;
    EXPECT_EQ(enlargedAcross.Pixel(i, 0), v << 16 | v << 8 | v) << i;
    EXPECT_EQ(enlargedDown.Pixel(0, i), v << 16 | v << 8 | v) << i;
    EXPECT_EQ(byArea.Pixel(i, 0), ramp[static_cast<std::size_t>(i / 2)]) << i;
    EXPECT_EQ(enlargedAcross.Pixel(i, 3), K) << i;
    EXPECT_EQ(enlargedDown.Pixel(3, i), K) << i;
  }
}

}  // namespace
