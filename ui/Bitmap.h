// A picture in memory, read from a Windows bitmap file: uncompressed, 24 or 32 bits per pixel,
// rows bottom-up or top-down.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Exception.h"
#include "core/Stream.h"

// A stream that holds no bitmap this program can read: the message says what is wrong.
class EInvalidGraphic : public Exception {
 public:
  using Exception::Exception;
};

// A picture's size in pixels.
struct TBitmapSize {
  int Width = 0;
  int Height = 0;
  friend bool operator==(const TBitmapSize&, const TBitmapSize&) = default;
};

class TBitmap {
 public:
  TBitmap() = default;
  // A picture of these pixels, 0x00RRGGBB, rows from the top; `pixels` holds width × height.
  TBitmap(int width, int height, std::vector<std::uint32_t> pixels);

  // Reads a bitmap file from the stream's position; raises EInvalidGraphic for anything else,
  // leaving the picture as it was.
  void LoadFromStream(TStream& stream);
  // The size of the bitmap file at the stream's position, its headers checked as LoadFromStream
  // checks them, its pixels not read; the stream's position stays where it was.
  static TBitmapSize SizeInStream(TStream& stream);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  // The colour at (x, y), y counted from the top, as 0x00RRGGBB; a 32-bit file's fourth byte
  // plays no part: pictures are drawn opaque.
  std::uint32_t Pixel(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
  }
  const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
  // How much of each pixel the picture covers, where a resampler worked it out: 0 (all cut out)
  // to 255 (all painted), below 128 where the pixel is the key colour and from 128 where it is
  // not, so that a colour key and this plane cut the same pixels out. Empty where every pixel is
  // all one or the other. A shell with an alpha channel draws it as the pixels' alpha; one with a
  // colour key and a 1-bit shape has no use for it.
  const std::vector<std::uint8_t>& Coverage() const { return coverage_; }
  // The colours of the key colour's partly covered pixels (coverage 1 to 127), row by row, each
  // the average of what it covers that is painted.
  const std::vector<std::uint32_t>& Fringe() const { return fringe_; }
  // Gives the picture its coverage (width × height values, or none) and its fringe's colours.
  void SetCoverage(std::vector<std::uint8_t> coverage, std::vector<std::uint32_t> fringe);
  // What tells this picture from others, below 2^53 so that a double holds it exactly: the same
  // for the same size, pixels and coverage, and otherwise different as far as a 64-bit hash tells.
  // Worked out when first asked after the pixels change, then kept: a shell that keeps pictures by
  // it looks at the pixels once, not at every paint.
  std::uint64_t Identity() const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;              // rows from the top, each from the left
  std::vector<std::uint8_t> coverage_;             // as pixels_, or empty
  std::vector<std::uint32_t> fringe_;              // in the order of their pixels
  mutable std::optional<std::uint64_t> identity_;  // worked out from the pixels once asked
};
