// Reading Windows bitmap files: 24 and 32 bits, both row orders, and everything else refused; a
// picture control's picture for twice the density, twice the size or refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "ui/Bitmap.h"
#include "ui/Controls.h"

namespace {

// A bitmap file of width × height pixels; pixel (x, y), y from the top, is red x, green y, blue 7.
std::string BitmapFile(int width, int height, int bitCount, bool bottomUp = true) {
  // Rows are padded to a multiple of four bytes: 5 pixels at 24 bits take 15 bytes and are stored
  // in 16, while at 32 bits they take 20 and need no padding.
  const int rowBytes = (width * bitCount / 8 + 3) / 4 * 4;
  // The headers take 54 bytes and the pixels follow. The zero fill also stands for the fields not
  // set below, among them the compression field at 30, where 0 means uncompressed.
  std::string file(54 + rowBytes * height, '\0');
  auto put = [&file](std::size_t at, std::uint32_t value, int bytes) {
    // Lowest byte first, as the format stores its numbers.
    for (int i = 0; i < bytes; ++i) file[at + i] = static_cast<char>(value >> (8 * i));
  };
  file[0] = 'B';
  file[1] = 'M';
  put(2, static_cast<std::uint32_t>(file.size()), 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<std::uint32_t>(width), 4);
  // A negative height marks rows stored from the top; the cast keeps its two's complement bits.
  put(22, static_cast<std::uint32_t>(bottomUp ? height : -height), 4);
  put(26, 1, 2);
  put(28, static_cast<std::uint32_t>(bitCount), 2);
  for (int y = 0; y < height; ++y) {
    // In a bottom-up file of height 3, the top line y = 0 is stored as row 2.
    const int row = bottomUp ? height - 1 - y : y;
    for (int x = 0; x < width; ++x) {
      const std::size_t at = 54 + static_cast<std::size_t>(row * rowBytes + x * bitCount / 8);
      file[at] = 7;
      file[at + 1] = static_cast<char>(y);
      file[at + 2] = static_cast<char>(x);
      // The fourth byte is filled so that the reading test shows it is left out of the pixel's
      // value.
      if (bitCount == 32) file[at + 3] = static_cast<char>(255);
    }
  }
  return file;
}

TMemoryStream StreamOf(const std::string& bytes) {
  TMemoryStream stream;
  stream.Write(bytes.data(), bytes.size());
  stream.SetPosition(0);
  return stream;
}

struct GoodCase {
  int bitCount;
  bool bottomUp;
};

class ReadsBitmap : public testing::TestWithParam<GoodCase> {};

TEST_P(ReadsBitmap, PixelByPixelFromTheTop) {
  // Unequal sides show up swapped axes, and a width of 5 gives the 24-bit rows a byte of padding
  // that the reader has to skip.
  TMemoryStream stream = StreamOf(BitmapFile(5, 3, GetParam().bitCount, GetParam().bottomUp));
  TBitmap bitmap;
  bitmap.LoadFromStream(stream);
  ASSERT_EQ(bitmap.Width(), 5);
  ASSERT_EQ(bitmap.Height(), 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      // Red is in the high byte: pixel (4, 2) is 0x040207.
      EXPECT_EQ(bitmap.Pixel(x, y), static_cast<std::uint32_t>(x << 16 | y << 8 | 7))
          << x << "," << y;
    }
  }
}

const GoodCase GoodCases[] = {{24, true}, {24, false}, {32, true}, {32, false}};
INSTANTIATE_TEST_SUITE_P(Bitmap, ReadsBitmap, testing::ValuesIn(GoodCases));

struct BadCase {
  std::string name;
  std::string file;
  std::string message;
};

// Works on its own copy, so the shared good file stays as it was. The bytes written must lie
// within the file.
std::string Patched(std::string file, std::size_t at, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) file[at + i] = static_cast<char>(value >> (8 * i));
  return file;
}

class RefusesBitmap : public testing::TestWithParam<BadCase> {};

// A good 2 × 2 picture is loaded first, so that a refused load which had already changed the
// bitmap would show in its width.
TEST_P(RefusesBitmap, WithAClearMessageAndKeepsThePicture) {
  TMemoryStream good = StreamOf(BitmapFile(2, 2, 24));
  TBitmap bitmap;
  bitmap.LoadFromStream(good);
  TMemoryStream stream = StreamOf(GetParam().file);
  try {
    bitmap.LoadFromStream(stream);
    FAIL() << GetParam().name;
  } catch (const EInvalidGraphic& error) {
    EXPECT_EQ(error.what(), "Bitmap image is not valid: " + GetParam().message) << GetParam().name;
  }
  EXPECT_EQ(bitmap.Width(), 2);
}

// Has to stand before BadCases, whose entries are built from it: within one source file such
// constants are initialised in order of definition. It is 54 + 4 × 12 = 102 bytes long.
const std::string Good = BitmapFile(4, 4, 24);
// Most entries spoil one header field of the good file, so that a single check is met: 10 is where
// the pixels start, 14 the header's size, 18 the width, 22 the height, 28 the bits per pixel, 30
// the compression. "huge" also lacks the pixels for its height, yet expects the message about
// size, so the size must be checked before the pixels' extent.
const BadCase BadCases[] = {
    {"empty", "", "too short for its headers"},
    {"not a bitmap", "PNG" + Good.substr(3), "no \"BM\" signature"},
    {"8 bits", Patched(Good, 28, 8, 2), "8 bits per pixel"},
    {"compressed", Patched(Good, 30, 1, 4), "compressed pixels"},
    {"old header", Patched(Good, 14, 12, 4), "an information header of 12 bytes"},
    {"no width", Patched(Good, 18, 0, 4), "a size of 0 x 4"},
    {"huge", Patched(Good, 22, 100000, 4), "a size of 4 x 100000"},
    {"cut short", Good.substr(0, Good.size() - 1), "pixels beyond the end of the file"},
    {"pixels elsewhere", Patched(Good, 10, 1000, 4), "pixels beyond the end of the file"},
};
INSTANTIATE_TEST_SUITE_P(Bitmap, RefusesBitmap, testing::ValuesIn(BadCases));

TEST(PictureAtTwiceTheDensity, IsTwiceThePicturesSizeOrRefused) {
  TImage image(nullptr);
  TMemoryStream picture = StreamOf(BitmapFile(3, 2, 24));
  image.LoadPicture(picture);
  // The picture is 3 × 2, so only 6 × 4 will do: the first pair has just the width right, the
  // second is the picture's own size, and the third has just the height right.
  for (const auto& [width, height] : {std::pair{6, 3}, std::pair{3, 2}, std::pair{5, 4}}) {
    TMemoryStream twice = StreamOf(BitmapFile(width, height, 24));
    EXPECT_THROW(image.LoadPictureAtTwice(twice), EInvalidGraphic) << width << " x " << height;
  }
  // At 32 bits over a 24-bit picture: the sizes must correspond, the depths need not.
  TMemoryStream twice = StreamOf(BitmapFile(6, 4, 32));
  EXPECT_NO_THROW(image.LoadPictureAtTwice(twice));
}

}  // namespace
