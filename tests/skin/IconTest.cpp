// The program icon: one 48 x 48 image of 24 bits with an all-clear AND mask, showing keys.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/skin/SkinFileReader.h"

namespace {

constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr std::size_t kImageSize = 40 + 48 * 48 * 3 + 48 * 8;

TEST(Icon, DirectoryHoldsExactlyOneImage) {
  const Bytes file = ReadSkinFile("Liczmanek.ico");
  ASSERT_EQ(file.size(), kDirectorySize + kEntrySize + kImageSize);
  ASSERT_EQ(file.size(), 7358u);
  EXPECT_EQ(U16At(file, 0), 0);  // reserved
  EXPECT_EQ(U16At(file, 2), 1);  // an icon, not a cursor
  EXPECT_EQ(U16At(file, 4), 1);  // one image
}

TEST(Icon, EntryDescribesA48By48ImageOf24BitsRightAfterIt) {
  const Bytes file = ReadSkinFile("Liczmanek.ico");
  EXPECT_EQ(file[6], 48);         // width
  EXPECT_EQ(file[7], 48);         // height
  EXPECT_EQ(file[8], 0);          // colours: no palette
  EXPECT_EQ(file[9], 0);          // reserved
  EXPECT_LE(U16At(file, 10), 1);  // planes
  EXPECT_EQ(U16At(file, 12), 24);
  EXPECT_EQ(U32At(file, 14), kImageSize);
  EXPECT_EQ(U32At(file, 18), kDirectorySize + kEntrySize);
}

TEST(Icon, ImageIsADibWithColourRowsAndMaskRows) {
  const Bytes file = ReadSkinFile("Liczmanek.ico");
  constexpr std::size_t image = kDirectorySize + kEntrySize;
  EXPECT_EQ(U32At(file, image), 40u);      // BITMAPINFOHEADER
  EXPECT_EQ(I32At(file, image + 4), 48);   // width
  EXPECT_EQ(I32At(file, image + 8), 96);   // colour rows and mask rows
  EXPECT_EQ(U16At(file, image + 12), 1);   // planes
  EXPECT_EQ(U16At(file, image + 14), 24);  // bits per pixel
  EXPECT_EQ(U32At(file, image + 16), 0u);  // BI_RGB
  EXPECT_EQ(U32At(file, image + 32), 0u);  // no palette
}

TEST(Icon, AndMaskHasOneBitPerPixelAllClear) {
  const Bytes file = ReadSkinFile("Liczmanek.ico");
  // 48 rows of 48 bits, each padded to 8 bytes, after the colour rows.
  const std::size_t maskStart = file.size() - 48 * 8;
  EXPECT_EQ(maskStart, kDirectorySize + kEntrySize + 40 + 48 * 48 * 3);
  EXPECT_TRUE(
      std::all_of(file.begin() + maskStart, file.end(), [](auto byte) { return byte == 0; }));
}

TEST(Icon, ShowsOrangeGreenAndBlueKeysOnAYellowPlate) {
  const Picture& icon = SkinPicture("Liczmanek.ico");
  ASSERT_EQ(icon.width, 48);
  ASSERT_EQ(icon.height, 48);
  int orange = 0, green = 0, blue = 0, yellow = 0, white = 0;
  for (const Rgb& pixel : icon.pixels) {
    const int r = pixel.red, g = pixel.green, b = pixel.blue;
    if (r > 230 && g > 170 && b < 130) ++yellow;
    if (r > 230 && g > 110 && g < 170 && b < 70) ++orange;
    if (g > r + 60 && g > b + 60) ++green;
    if (b > r + 100 && b > g + 40) ++blue;
    if (r > 240 && g > 240 && b > 240) ++white;
  }
  EXPECT_GT(yellow, 150);
  EXPECT_GT(orange, 120);
  EXPECT_GT(green, 100);
  EXPECT_GT(blue, 100);
  EXPECT_GT(white, 40);
}

}  // namespace
