// The five skin bitmaps' file format: headers, sizes, row layout and the 32-bit pixels' fourth
// byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/skin/SkinFileReader.h"

namespace {

// Reads each skin bitmap as raw bytes and checks the header fields at their fixed offsets, then
// the layout of the pixel data. The table of BitmapRule drives the header tests, while the row
// test takes its figures from the file's own header. Two further tests look at single bytes: the
// fourth byte of each pixel in the 32-bit button pictures, and the row padding of okno.bmp. Each
// test reads its file anew.
struct BitmapRule {
  std::string name;
  int width;
  int height;
  int bitsPerPixel;
  // Follows from the other figures, headers included: kreator.bmp has 164 * 3 = 492 bytes a row,
  // 492 * 314 + 54 = 154542.
  std::size_t fileSize;
};

void PrintTo(const BitmapRule& rule, std::ostream* out) { *out << rule.name; }

class BitmapFileTest : public testing::TestWithParam<BitmapRule> {};

INSTANTIATE_TEST_SUITE_P(SkinBitmaps, BitmapFileTest,
                         testing::Values(BitmapRule{"okno.bmp", 430, 561, 24, 724866},
                                         BitmapRule{"min_0.bmp", 44, 51, 32, 9030},
                                         BitmapRule{"min_1.bmp", 44, 51, 32, 9030},
                                         BitmapRule{"zam_0.bmp", 49, 51, 32, 10050},
                                         BitmapRule{"zam_1.bmp", 49, 51, 32, 10050},
                                         BitmapRule{"kreator.bmp", 164, 314, 24, 154542},
                                         BitmapRule{"okno_2x.bmp", 860, 1122, 24, 2894814},
                                         BitmapRule{"min_0_2x.bmp", 88, 102, 32, 35958},
                                         BitmapRule{"min_1_2x.bmp", 88, 102, 32, 35958},
                                         BitmapRule{"zam_0_2x.bmp", 98, 102, 32, 40038},
                                         BitmapRule{"zam_1_2x.bmp", 98, 102, 32, 40038}));

TEST_P(BitmapFileTest, FileHeaderNamesTheSizeAndThePixelsRightAfterTheInfoHeader) {
  const Bytes file = ReadSkinFile(GetParam().name);
  // Stops the test on a wrong size, so the reads below stay within the file.
  ASSERT_EQ(file.size(), GetParam().fileSize);
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  EXPECT_EQ(U32At(file, 2), GetParam().fileSize);
  EXPECT_EQ(U16At(file, 6), 0);
  EXPECT_EQ(U16At(file, 8), 0);
  // The pixels start after 14 bytes of file header and 40 of info header.
  EXPECT_EQ(U32At(file, 10), 54u);
}

TEST_P(BitmapFileTest, InfoHeaderIsAnUncompressedBottomUpPictureWithoutPalette) {
  const Bytes file = ReadSkinFile(GetParam().name);
  // Offsets count from the start of the file, so a field's place in the info header is 14 less:
  // biWidth at 18 is at 4 there.
  EXPECT_EQ(U32At(file, 14), 40u);                      // biSize
  EXPECT_EQ(I32At(file, 18), GetParam().width);         // biWidth
  EXPECT_EQ(I32At(file, 22), GetParam().height);        // biHeight > 0: bottom-up
  EXPECT_EQ(U16At(file, 26), 1);                        // biPlanes
  EXPECT_EQ(U16At(file, 28), GetParam().bitsPerPixel);  // biBitCount
  EXPECT_EQ(U32At(file, 30), 0u);                       // biCompression: BI_RGB
  EXPECT_EQ(U32At(file, 46), 0u);                       // biClrUsed
}

TEST_P(BitmapFileTest, PixelRowsPaddedToFourBytesFillTheRestOfTheFile) {
  // The file's own header, not the table: its rows must fill the file it is in.
  const Bytes file = ReadSkinFile(GetParam().name);
  const std::size_t width = static_cast<std::size_t>(I32At(file, 18));
  const std::size_t height = static_cast<std::size_t>(I32At(file, 22));
  // Rounds the row's bytes up to a multiple of four: 430 pixels of 24 bits take 1290 bytes, (1290
  // + 3) / 4 = 323, and 323 * 4 = 1292.
  const std::size_t rowSize = (width * U16At(file, 28) / 8 + 3) / 4 * 4;
  EXPECT_EQ(file.size(), 54 + rowSize * height);
  const std::uint32_t imageSize = U32At(file, 34);
  // An uncompressed bitmap may leave its image size at zero, so both forms are accepted.
  EXPECT_TRUE(imageSize == 0 || imageSize == rowSize * height) << imageSize;
}

class ButtonBitmapTest : public testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(ButtonBitmaps, ButtonBitmapTest,
                         testing::Values("min_0.bmp", "min_1.bmp", "zam_0.bmp", "zam_1.bmp",
                                         "min_0_2x.bmp", "min_1_2x.bmp", "zam_0_2x.bmp",
                                         "zam_1_2x.bmp"));

TEST_P(ButtonBitmapTest, FourthByteOfEveryPixelIs255) {
  const Bytes file = ReadSkinFile(GetParam());
  ASSERT_EQ(U16At(file, 28), 32);
  const std::size_t pixels = static_cast<std::size_t>(I32At(file, 18)) * I32At(file, 22);
  // Rows of four-byte pixels need no padding, so one running index reaches every pixel: 44 * 51 =
  // 2244 pixels give 54 + 8976 = 9030 bytes.
  ASSERT_EQ(file.size(), 54 + 4 * pixels);
  for (std::size_t pixel = 0; pixel < pixels; ++pixel) {
    // An assertion rather than an expectation, so a bad picture reports its first wrong pixel and
    // not thousands.
    ASSERT_EQ(file[54 + 4 * pixel + 3], 255) << "pixel " << pixel;
  }
}

TEST(WindowBitmap, RowPaddingBytesAreZero) {
  const Bytes file = ReadSkinFile("okno.bmp");
  // Holds for 430 pixels of three bytes: 1290 colour bytes, then bytes 1290 and 1291 to fill the
  // row. This and the 561 rows must change with the picture's size.
  const std::size_t rowSize = 1292;
  for (std::size_t row = 0; row < 561; ++row) {
    EXPECT_EQ(file[54 + row * rowSize + 1290], 0) << row;
    EXPECT_EQ(file[54 + row * rowSize + 1291], 0) << row;
  }
}

}  // namespace
