// Reading Windows bitmap files, bounds-checked at every step.
#include "ui/Bitmap.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/LittleEndian.h"

namespace {

// Turns a bitmap file in a stream into rows of 0x00RRGGBB pixels, top row first. The headers are
// read and checked in full before any memory is taken for pixels, and each failed check leaves
// through one helper that throws EInvalidGraphic. Pixels gather in a local vector and replace the
// object's own only at the end, so an exception on the way keeps the old picture.
[[noreturn]] void Invalid(const std::string& why) {
  throw EInvalidGraphic("Bitmap image is not valid: " + why);
}

// The file header (14 bytes) and the information header (at least the 40-byte one).
constexpr std::size_t FileHeaderSize = 14;
constexpr std::size_t InfoHeaderSize = 40;
// A picture larger than this in either direction is taken for damage.
constexpr std::int64_t MaxSide = 32768;

// What the headers of a bitmap file at a stream's position say, checked: where its pixels lie and
// how they are laid out.
struct THeaders {
  std::uint64_t Start = 0;        // the file's first byte in the stream
  std::uint32_t PixelOffset = 0;  // from Start
  std::int32_t Width = 0;
  std::int64_t Rows = 0;
  bool BottomUp = true;
  std::int64_t RowBytes = 0;  // each row padded to whole 32-bit words
  std::size_t BytesPerPixel = 0;
};

// Reads and checks the headers; the stream is left just past them.
THeaders ReadHeaders(TStream& stream) {
  THeaders headers;
  headers.Start = stream.Position();
  const std::uint64_t available = stream.Size() > headers.Start ? stream.Size() - headers.Start : 0;
  if (available < FileHeaderSize + InfoHeaderSize) Invalid("too short for its headers");
  std::uint8_t header[FileHeaderSize + InfoHeaderSize];
  stream.ReadBuffer(header, sizeof header);
  if (header[0] != 'B' || header[1] != 'M') Invalid("no \"BM\" signature");
  headers.PixelOffset = ReadUInt32LE(header + 10);
  const std::uint8_t* info = header + FileHeaderSize;
  const std::uint32_t infoSize = ReadUInt32LE(info);
  const auto width = static_cast<std::int32_t>(ReadUInt32LE(info + 4));
  const auto height = static_cast<std::int32_t>(ReadUInt32LE(info + 8));
  const std::uint32_t bitCount = ReadUInt16LE(info + 14);
  const std::uint32_t compression = ReadUInt32LE(info + 16);
  if (infoSize < InfoHeaderSize)
    Invalid("an information header of " + std::to_string(infoSize) + " bytes");
  if (compression != 0) Invalid("compressed pixels");
  if (bitCount != 24 && bitCount != 32) Invalid(std::to_string(bitCount) + " bits per pixel");
  if (width <= 0 || width > MaxSide || height == 0 || height > MaxSide || height < -MaxSide) {
    Invalid("a size of " + std::to_string(width) + " x " + std::to_string(height));
  }
  headers.Width = width;
  headers.BottomUp = height > 0;
  headers.Rows = headers.BottomUp ? height : -static_cast<std::int64_t>(height);
  headers.RowBytes = (static_cast<std::int64_t>(width) * bitCount / 8 + 3) / 4 * 4;
  headers.BytesPerPixel = bitCount / 8;
  if (headers.PixelOffset < FileHeaderSize + infoSize ||
      static_cast<std::uint64_t>(headers.PixelOffset) + headers.RowBytes * headers.Rows >
          available) {
    Invalid("pixels beyond the end of the file");
  }
  return headers;
}

}  // namespace

TBitmap::TBitmap(int width, int height, std::vector<std::uint32_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
  // Measures the member, because the parameter has already been moved from.
  if (width < 0 || height < 0 ||
      pixels_.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    throw std::invalid_argument("a picture's pixels do not fill its size");
  }
}

void TBitmap::SetCoverage(std::vector<std::uint8_t> coverage, std::vector<std::uint32_t> fringe) {
  if (!coverage.empty() && coverage.size() != pixels_.size()) {
    throw std::invalid_argument("a picture's coverage does not fill its size");
  }
  coverage_ = std::move(coverage);
  fringe_ = std::move(fringe);
  identity_.reset();
}

TBitmapSize TBitmap::SizeInStream(TStream& stream) {
  const std::uint64_t start = stream.Position();
  const THeaders headers = ReadHeaders(stream);
  stream.SetPosition(start);
  return TBitmapSize{headers.Width, static_cast<int>(headers.Rows)};
}

void TBitmap::LoadFromStream(TStream& stream) {
  const THeaders headers = ReadHeaders(stream);
  const std::int32_t width = headers.Width;
  const std::int64_t rows = headers.Rows;
  stream.SetPosition(headers.Start + headers.PixelOffset);
  // Read a row at a time: the file's pixels never need to be in memory beside the bitmap's.
  std::vector<std::uint8_t> source(static_cast<std::size_t>(headers.RowBytes));
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * rows));
  for (std::int64_t row = 0; row < rows; ++row) {
    stream.ReadBuffer(source.data(), source.size());
    const std::int64_t y = headers.BottomUp ? rows - 1 - row : row;
    std::uint32_t* target = pixels.data() + y * width;
    for (std::int32_t x = 0; x < width; ++x) {
      const std::uint8_t* bgr = source.data() + x * headers.BytesPerPixel;
      target[x] = std::uint32_t{bgr[2]} << 16 | std::uint32_t{bgr[1]} << 8 | bgr[0];
    }
  }
  width_ = width;
  height_ = static_cast<int>(rows);
  pixels_ = std::move(pixels);
  coverage_.clear();
  fringe_.clear();
  identity_.reset();
  stream.SetPosition(headers.Start + headers.PixelOffset +
                     static_cast<std::uint64_t>(headers.RowBytes * rows));
}

std::uint64_t TBitmap::Identity() const {
  if (!identity_) {
    // FNV-1a over the size and the pixels, its top 53 bits.
    constexpr std::uint64_t Prime = 1099511628211u;
    std::uint64_t hash = 14695981039346656037u;
    hash = (hash ^ static_cast<std::uint32_t>(width_)) * Prime;
    hash = (hash ^ static_cast<std::uint32_t>(height_)) * Prime;
    for (const std::uint32_t pixel : pixels_) hash = (hash ^ pixel) * Prime;
    // A picture without coverage hashes as it always did; coverage is taken 8 values at a time.
    for (std::size_t i = 0; i < coverage_.size(); i += 8) {
      std::uint64_t values = 0;
      for (std::size_t k = i; k < std::min(i + 8, coverage_.size()); ++k) {
        values |= std::uint64_t{coverage_[k]} << (8 * (k - i));
      }
      hash = (hash ^ values) * Prime;
    }
    for (const std::uint32_t pixel : fringe_) hash = (hash ^ pixel) * Prime;
    identity_ = hash >> 11;
  }
  return *identity_;
}
