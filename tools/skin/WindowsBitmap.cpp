// Windows bitmap and icon files: a BITMAPINFOHEADER and bottom-up pixel rows in blue, green, red.
#include "tools/skin/WindowsBitmap.h"

#include <stdexcept>

namespace {

// Builds whole files in memory by appending bytes to one vector, front to back, so the order of
// the Put calls is the file's layout. Sizes and offsets are worked out before the first byte is
// written, because the headers that hold them come ahead of the pixels. Both encoders share the
// information header and the pixel rows; the icon adds its directory in front and a mask behind.
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kIconDirectorySize = 6;
constexpr std::uint32_t kIconEntrySize = 16;

void PutU8(std::vector<std::uint8_t>& out, unsigned value) {
  out.push_back(static_cast<std::uint8_t>(value));
}

// Low byte first, whatever the machine's own order: 0x0118 is written as 0x18, 0x01.
void PutU16(std::vector<std::uint8_t>& out, unsigned value) {
  PutU8(out, value & 0xFF);
  PutU8(out, (value >> 8) & 0xFF);
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

// A row's bytes, padded to 4: the mask's rows too, whose last byte may be partly filled.
std::uint32_t RowSize(int width, int bitsPerPixel) {
  // Rounds the bits up to whole 32-bit units. Five pixels at 24 bits are 120 bits: (120 + 31) / 32
  // = 4 units, 16 bytes for 15 of colour. A mask row of 33 pixels takes 8 bytes.
  return (static_cast<std::uint32_t>(width) * bitsPerPixel + 31) / 32 * 4;
}

void PutInfoHeader(std::vector<std::uint8_t>& out, int width, int height, int bitsPerPixel,
                   std::uint32_t imageSize) {
  PutU32(out, kInfoHeaderSize);
  PutU32(out, static_cast<std::uint32_t>(width));
  PutU32(out, static_cast<std::uint32_t>(height));
  PutU16(out, 1);  // planes
  PutU16(out, static_cast<unsigned>(bitsPerPixel));
  PutU32(out, 0);  // BI_RGB: uncompressed
  PutU32(out, imageSize);
  PutU32(out, 0);  // horizontal resolution: unstated
  PutU32(out, 0);  // vertical resolution: unstated
  PutU32(out, 0);  // colours used: no palette
  PutU32(out, 0);  // important colours: all
}

void PutPixelRows(std::vector<std::uint8_t>& out, const Picture& picture, int bitsPerPixel) {
  const std::uint32_t rowSize = RowSize(picture.width, bitsPerPixel);
  // The positive height in the header means that the bottom row comes first.
  for (int y = picture.height - 1; y >= 0; --y) {
    // Padding is counted from the row's own start, since the headers before it need not end on a
    // multiple of 4.
    const std::size_t rowStart = out.size();
    for (int x = 0; x < picture.width; ++x) {
      const Rgb pixel = picture.At(x, y);
      PutU8(out, pixel.blue);
      PutU8(out, pixel.green);
      PutU8(out, pixel.red);
      if (bitsPerPixel == 32) PutU8(out, 255);
    }
    while (out.size() - rowStart < rowSize) PutU8(out, 0);
  }
}

}  // namespace

std::vector<std::uint8_t> EncodeBitmapFile(const Picture& picture, int bitsPerPixel) {
  if (bitsPerPixel != 24 && bitsPerPixel != 32) {
    throw std::invalid_argument("a skin bitmap has 24 or 32 bits per pixel");
  }
  // Must equal what PutPixelRows appends, as the file size below is built on it.
  const std::uint32_t imageSize = RowSize(picture.width, bitsPerPixel) * picture.height;
  const std::uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize;
  std::vector<std::uint8_t> out;
  out.reserve(pixelOffset + imageSize);
  PutU8(out, 'B');
  PutU8(out, 'M');
  PutU32(out, pixelOffset + imageSize);
  PutU16(out, 0);
  PutU16(out, 0);
  PutU32(out, pixelOffset);
  PutInfoHeader(out, picture.width, picture.height, bitsPerPixel, imageSize);
  PutPixelRows(out, picture, bitsPerPixel);
  return out;
}

std::vector<std::uint8_t> EncodeIconFile(const Picture& picture) {
  // The directory entry keeps each side in a single byte, so 256 would be cut to 0.
  if (picture.width < 1 || picture.width > 255 || picture.height < 1 || picture.height > 255) {
    throw std::invalid_argument("an icon picture is 1 to 255 pixels wide and high");
  }
  const std::uint32_t colourSize = RowSize(picture.width, 24) * picture.height;
  const std::uint32_t maskSize = RowSize(picture.width, 1) * picture.height;
  const std::uint32_t imageSize = kInfoHeaderSize + colourSize + maskSize;
  std::vector<std::uint8_t> out;
  PutU16(out, 0);  // reserved
  PutU16(out, 1);  // an icon
  PutU16(out, 1);  // one image
  PutU8(out, static_cast<unsigned>(picture.width));
  PutU8(out, static_cast<unsigned>(picture.height));
  PutU8(out, 0);   // no palette
  PutU8(out, 0);   // reserved
  PutU16(out, 1);  // planes
  PutU16(out, 24);
  PutU32(out, imageSize);
  // The image begins right after the directory and its one entry, at 6 + 16 = 22.
  PutU32(out, kIconDirectorySize + kIconEntrySize);
  // An icon image's height counts its colour rows and its mask rows.
  PutInfoHeader(out, picture.width, 2 * picture.height, 24, colourSize + maskSize);
  PutPixelRows(out, picture, 24);
  out.insert(out.end(), maskSize, 0);
  return out;
}
