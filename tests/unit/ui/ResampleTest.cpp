// The keyed area filter: the cut-out stays exact, and what is not cut out never becomes it.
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
  // Row by row, width times height values; expected holds toWidth times toHeight in the same
  // order.
  std::vector<std::uint32_t> pixels;
  int toWidth;
  int toHeight;
  std::vector<std::uint32_t> expected;
};

// GoogleTest finds this overload by argument type and names a failing case by its description.
void PrintTo(const ResampleCase& c, std::ostream* out) { *out << c.what; }

class Resampling : public testing::TestWithParam<ResampleCase> {};

TEST_P(Resampling, KeepsTheCutOutExact) {
  const ResampleCase& c = GetParam();
  const TBitmap result =
      ResampleKeyed(TBitmap(c.width, c.height, c.pixels), c.toWidth, c.toHeight, K);
  // The pixels compare as one flat list, so without the sizes a 2 by 4 result could pass for 4 by
  // 2.
  EXPECT_EQ(result.Width(), c.toWidth);
  EXPECT_EQ(result.Height(), c.toHeight);
  EXPECT_EQ(result.Pixels(), c.expected);
}

// Three to two, each result pixel covers 1.5 source pixels: red weighs 1 and green 0.5, giving 255
// / 1.5 = 170 (0xAA) and 85 (0x55). A shared ground pixel is then a third of the area, under half,
// so white wins.
INSTANTIATE_TEST_SUITE_P(
    Keyed, Resampling,
    testing::Values(
        ResampleCase{"the same size is the same picture", 2, 1, {K, R}, 2, 1, {K, R}},
        ResampleCase{"all ground stays ground", 2, 2, {K, K, K, K}, 1, 1, {K}},
        ResampleCase{"mostly ground is ground", 2, 2, {K, K, K, R}, 1, 1, {K}},
        ResampleCase{"half ground is the rest's average", 2, 2, {K, R, K, R}, 1, 1, {R}},
        ResampleCase{
            "the average of the pixels that are not ground", 2, 2, {K, R, G, B}, 1, 1, {0x555555}},
        ResampleCase{"an average that would be the key colour is a step of blue away",
                     2,
                     1,
                     {0xDD3085, 0xDD3087},
                     1,
                     1,
                     {0xDD3087}},
        ResampleCase{"enlarged, each pixel covers one source pixel",
                     2,
                     1,
                     {K, W},
                     4,
                     2,
                     {K, K, W, W, K, K, W, W}},
        ResampleCase{
            "three to two, the middle pixel shared", 3, 1, {R, G, B}, 2, 1, {0xAA5500, 0x0055AA}},
        ResampleCase{
            "three to two, a shared ground pixel is outweighed", 3, 1, {W, K, W}, 2, 1, {W, W}}));

}  // namespace
