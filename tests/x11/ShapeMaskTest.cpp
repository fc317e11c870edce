// The cut-out's mask: a bit for each pixel that is not the key colour, made whole at first and
// after a change of size or key colour, and otherwise said changed only when a bit of it changed;
// the same from a picture drawn band by band.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/x11/ShapeMask.h"

namespace {

constexpr TRgb Key = 0xDD3086;

// A picture of 10 × 3 pixels, the key colour where a row holds a '.', grey elsewhere.
TRasterImage Picture(const char* const rows[3]) {
  TRasterImage picture(10, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 10; ++x) picture.At(x, y) = rows[y][x] == '.' ? Key : 0x808080;
  }
  return picture;
}

TEST(ShapeMask, SetsTheBitsOfThePixelsThatAreNotTheKeyColour) {
  const char* rows[3] = {"..######..", "##########", "#........#"};
  // Two bytes a row, least significant bit first.
  const std::vector<unsigned char> expected = {0xFC, 0x00, 0xFF, 0x03, 0x01, 0x02};
  EXPECT_EQ(ShapeMask(Picture(rows), Key), expected);
  TShapeMask mask;
  EXPECT_TRUE(mask.Update(Picture(rows), Key));
  EXPECT_EQ(mask.Bits(), expected);
}

// The mask's set bits as runs on each row, from the left: a row's one run, a whole row, a row's
// two runs at its ends; rows of the same runs as one band of them; none for a picture all cut out.
TEST(ShapeMask, GivesItsBitsAsRunsInBands) {
  const char* rows[3] = {"..######..", "##########", "#........#"};
  TShapeMask mask;
  mask.Update(Picture(rows), Key);
  EXPECT_EQ(mask.Runs(),
            (std::vector<TMaskRun>{{2, 0, 6, 1}, {0, 1, 10, 1}, {0, 2, 1, 1}, {9, 2, 1, 1}}));
  const char* bands[3] = {"#..#......", "#..#......", "##.#......"};
  mask.Update(Picture(bands), Key);
  EXPECT_EQ(mask.Runs(),
            (std::vector<TMaskRun>{{0, 0, 1, 2}, {3, 0, 1, 2}, {0, 2, 2, 1}, {3, 2, 1, 1}}));
  const char* same[3] = {"###.......", "###.......", "###......."};
  mask.Update(Picture(same), Key);
  EXPECT_EQ(mask.Runs(), (std::vector<TMaskRun>{{0, 0, 3, 3}}));
  const char* cutOut[3] = {"..........", "..........", ".........."};
  mask.Update(Picture(cutOut), Key);
  EXPECT_EQ(mask.Runs(), std::vector<TMaskRun>{});
}

struct DrawCase {
  const char* what;
  const char* rows[3];
  TRgb key;
  bool changed;
};

class ShapeMaskUpdate : public testing::TestWithParam<DrawCase> {};

// After the first picture, another: the mask changes exactly when a pixel goes into the key colour
// or out of it, or the key colour changes, and is then the mask of the new picture; so too going
// back to the first.
TEST_P(ShapeMaskUpdate, ChangesOnlyWithTheCutOut) {
  const char* first[3] = {"..######..", "##########", "#........#"};
  TShapeMask mask;
  ASSERT_TRUE(mask.Update(Picture(first), Key));
  const DrawCase& draw = GetParam();
  TRasterImage next = Picture(draw.rows);
  // Other colours than grey, away from the key colour, leave the cut-out as it was.
  next.At(5, 1) = 0x123456;
  next.At(9, 2) = next.At(9, 2) == Key ? Key : 0xFFFFFF;
  EXPECT_EQ(mask.Update(next, draw.key), draw.changed) << draw.what;
  EXPECT_EQ(mask.Bits(), ShapeMask(next, draw.key)) << draw.what;
  EXPECT_FALSE(mask.Update(next, draw.key)) << draw.what << ", drawn again";
  EXPECT_EQ(mask.Update(Picture(first), Key), draw.changed) << draw.what << ", and back";
  EXPECT_EQ(mask.Bits(), ShapeMask(Picture(first), Key)) << draw.what << ", and back";
}

INSTANTIATE_TEST_SUITE_P(
    Draws, ShapeMaskUpdate,
    testing::Values(
        DrawCase{"other colours", {"..######..", "##########", "#........#"}, Key, false},
        DrawCase{"a pixel cut out", {"..######..", "####.#####", "#........#"}, Key, true},
        DrawCase{"a pixel filled", {"..######..", "##########", "#.......##"}, Key, true},
        DrawCase{"another key", {"..######..", "##########", "#........#"}, 0x808080, true}));

// A picture followed band by band gives the mask of the whole, and says a change as the whole
// would: bands of one row, of two and one, of all three, after a pixel of the middle row is cut
// out.
TEST(ShapeMask, FollowsAPictureBandByBand) {
  const char* first[3] = {"..######..", "##########", "#........#"};
  const char* next[3] = {"..######..", "####.#####", "#........#"};
  for (const int rows : {1, 2, 3}) {
    TShapeMask mask;
    for (const auto& [picture, changed] :
         {std::pair{Picture(first), true}, std::pair{Picture(first), false},
          std::pair{Picture(next), true}}) {
      mask.Start(10, 3, Key);
      for (int top = 0; top < 3; top += rows) {
        TRasterImage band(10, std::min(rows, 3 - top));
        for (int y = 0; y < band.Height; ++y) {
          for (int x = 0; x < 10; ++x) band.At(x, y) = picture.At(x, top + y);
        }
        mask.Follow(band, top);
      }
      EXPECT_EQ(mask.Finish(), changed) << rows << " rows a band";
      EXPECT_EQ(mask.Bits(), ShapeMask(picture, Key)) << rows << " rows a band";
    }
  }
}

// Another size makes the mask whole again, for the new size (black, not the key colour, all
// kept); then another key colour, black, cuts all out but one pixel.
TEST(ShapeMask, IsMadeWholeForAnotherSize) {
  const char* rows[3] = {"##########", "##########", "##########"};
  TShapeMask mask;
  ASSERT_TRUE(mask.Update(Picture(rows), Key));
  TRasterImage larger(12, 2);
  EXPECT_TRUE(mask.Update(larger, Key));
  EXPECT_EQ(mask.Bits(), (std::vector<unsigned char>{0xFF, 0x0F, 0xFF, 0x0F}));
  larger.At(11, 1) = Key;
  EXPECT_TRUE(mask.Update(larger, 0));
  EXPECT_EQ(mask.Bits(), (std::vector<unsigned char>{0x00, 0x00, 0x00, 0x08}));
}

}  // namespace
