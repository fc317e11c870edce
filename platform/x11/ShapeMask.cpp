// The cut-out's mask, made whole the first time, then row by row where the picture changed.
#include "platform/x11/ShapeMask.h"

#include <algorithm>
#include <cstddef>

namespace {

std::size_t Stride(const TRasterImage& picture) {
  return static_cast<std::size_t>(picture.Width + 7) / 8;
}

// The mask's bits of the picture's row `y`, into `bits`.
void MaskRow(const TRasterImage& picture, TRgb keyColour, int y, unsigned char* bits) {
  std::fill(bits, bits + Stride(picture), static_cast<unsigned char>(0));
  for (int x = 0; x < picture.Width; ++x) {
    if (picture.At(x, y) != keyColour) bits[x / 8] |= static_cast<unsigned char>(1 << (x % 8));
  }
}

}  // namespace

std::vector<unsigned char> ShapeMask(const TRasterImage& picture, TRgb keyColour) {
  const std::size_t stride = Stride(picture);
  std::vector<unsigned char> bits(stride * static_cast<std::size_t>(picture.Height), 0);
  for (int y = 0; y < picture.Height; ++y) MaskRow(picture, keyColour, y, bits.data() + y * stride);
  return bits;
}

bool TShapeMask::Update(const TRasterImage& picture, TRgb keyColour) {
  if (!made_ || keyColour != keyColour_ || picture.Width != drawn_.Width ||
      picture.Height != drawn_.Height) {
    made_ = true;
    keyColour_ = keyColour;
    drawn_ = picture;
    bits_ = ShapeMask(picture, keyColour);
    return true;
  }
  const std::size_t stride = Stride(picture);
  const auto width = static_cast<std::size_t>(picture.Width);
  std::vector<unsigned char> row(stride);
  bool changed = false;
  for (int y = 0; y < picture.Height; ++y) {
    const auto from = static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * width);
    const auto now = picture.Pixels.begin() + from;
    const auto before = drawn_.Pixels.begin() + from;
    const auto end = now + static_cast<std::ptrdiff_t>(width);
    if (std::equal(now, end, before)) continue;
    std::copy(now, end, before);
    unsigned char* bits = bits_.data() + static_cast<std::size_t>(y) * stride;
    MaskRow(picture, keyColour, y, row.data());
    if (!std::equal(row.begin(), row.end(), bits)) {
      std::copy(row.begin(), row.end(), bits);
      changed = true;
    }
  }
  return changed;
}
