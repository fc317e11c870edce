// The PNG file of a picture, read back as a PNG reader reads it: the signature, the chunks with
// their lengths and CRCs, the header, and the pixel rows inflated by zlib.
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/raster/Png.h"

namespace {

std::uint32_t UInt32BE(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = value << 8 | static_cast<std::uint8_t>(bytes.at(at + i));
  return value;
}

struct Chunk {
  std::string type;
  std::string data;
};

// The chunks after the signature, each one's CRC checked.
std::vector<Chunk> ChunksOf(const std::string& png) {
  std::vector<Chunk> chunks;
  std::size_t at = 8;
  while (at < png.size()) {
    const std::uint32_t length = UInt32BE(png, at);
    const std::string typeAndData = png.substr(at + 4, 4 + length);
    const auto* bytes = reinterpret_cast<const Bytef*>(typeAndData.data());
    EXPECT_EQ(UInt32BE(png, at + 8 + length),
              crc32(0, bytes, static_cast<uInt>(typeAndData.size())))
        << typeAndData.substr(0, 4);
    chunks.push_back({typeAndData.substr(0, 4), typeAndData.substr(4)});
    at += 12 + length;
  }
  EXPECT_EQ(at, png.size());
  return chunks;
}

TEST(Png, ReadsBackAsThePictureWithItsCutOutTransparent) {
  constexpr TRgb Key = 0xDD3086;
  TRasterImage image(3, 2);
  image.Pixels = {0x000000, 0xFFFFFF, Key, 0x123456, Key, 0xDD3087};
  const std::string png = PngOfImage(image, Key);

  ASSERT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  const std::vector<Chunk> chunks = ChunksOf(png);
  ASSERT_EQ(chunks.size(), 3u);
  EXPECT_EQ(chunks[0].type, "IHDR");
  EXPECT_EQ(chunks[1].type, "IDAT");
  EXPECT_EQ(chunks[2].type, "IEND");
  EXPECT_EQ(chunks[2].data, "");
  const std::string& header = chunks[0].data;
  ASSERT_EQ(header.size(), 13u);
  EXPECT_EQ(UInt32BE(header, 0), 3u);
  EXPECT_EQ(UInt32BE(header, 4), 2u);
  // 8 bits a channel, red, green, blue and alpha, deflate, no filter method, no interlace.
  EXPECT_EQ(header.substr(8), std::string("\x08\x06\x00\x00\x00", 5));

  std::string rows(2 * (1 + 3 * 4), '\0');
  uLongf size = static_cast<uLongf>(rows.size());
  ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(rows.data()), &size,
                       reinterpret_cast<const Bytef*>(chunks[1].data.data()),
                       static_cast<uLong>(chunks[1].data.size())),
            Z_OK);
  ASSERT_EQ(size, rows.size());
  const std::string expected = std::string(
                                   "\x00"
                                   "\x00\x00\x00\xFF"
                                   "\xFF\xFF\xFF\xFF"
                                   "\xDD\x30\x86\x00",
                                   13) +
                               std::string(
                                   "\x00"
                                   "\x12\x34\x56\xFF"
                                   "\xDD\x30\x86\x00"
                                   "\xDD\x30\x87\xFF",
                                   13);
  EXPECT_EQ(rows, expected);
}

}  // namespace
