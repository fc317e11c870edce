// Writing PNG: the signature, a header chunk, the pixel rows deflated by zlib (each row
// unfiltered), and the end chunk, each chunk with its CRC-32.
#include "platform/raster/Png.h"

#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace {

void PutUInt32BE(std::string& out, std::uint32_t value) {
  for (const int shift : {24, 16, 8, 0}) out.push_back(static_cast<char>(value >> shift & 0xFF));
}

void PutChunk(std::string& out, std::string_view type, std::string_view data) {
  PutUInt32BE(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.append(type);
  out.append(data);
  const auto* bytes = reinterpret_cast<const Bytef*>(out.data() + start);
  PutUInt32BE(out,
              static_cast<std::uint32_t>(crc32(0, bytes, static_cast<uInt>(out.size() - start))));
}

}  // namespace

std::string PngOfImage(const TRasterImage& image, TRgb transparent) {
  std::string rows;
  rows.reserve(static_cast<std::size_t>(image.Height) * (1 + 4 * image.Width));
  for (int y = 0; y < image.Height; ++y) {
    rows.push_back('\0');  // no filter
    for (int x = 0; x < image.Width; ++x) {
      const TRgb pixel = image.At(x, y);
      for (const int shift : {16, 8, 0}) rows.push_back(static_cast<char>(pixel >> shift & 0xFF));
      rows.push_back(static_cast<char>(pixel == transparent ? 0x00 : 0xFF));
    }
  }
  uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                reinterpret_cast<const Bytef*>(rows.data()), static_cast<uLong>(rows.size()),
                Z_DEFAULT_COMPRESSION) != Z_OK) {
    throw std::runtime_error("cannot compress the picture");
  }
  packed.resize(packedSize);

  std::string header;
  PutUInt32BE(header, static_cast<std::uint32_t>(image.Width));
  PutUInt32BE(header, static_cast<std::uint32_t>(image.Height));
  header +=
      std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace

  std::string png("\x89PNG\r\n\x1a\n", 8);
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", "");
  return png;
}
