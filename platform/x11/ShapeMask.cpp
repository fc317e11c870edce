// The cut-out's mask, made whole the first time, then again row by row, each row compared.
#include "platform/x11/ShapeMask.h"

#include <algorithm>
#include <cstddef>

namespace {

std::size_t Stride(const TRasterImage& picture) {
  return static_cast<std::size_t>(picture.Width + 7) / 8;
}

// The mask's bits of the picture's row `y`, into `bits`: a byte of eight pixels at a time, since
// the mask is made again at every draw.
void MaskRow(const TRasterImage& picture, TRgb keyColour, int y, unsigned char* bits) {
  const TRgb* pixels = &picture.Pixels[static_cast<std::size_t>(y) * picture.Width];
  for (int x = 0; x < picture.Width; x += 8, ++bits) {
    const int end = std::min(8, picture.Width - x);
    unsigned byte = 0;
    for (int bit = 0; bit < end; ++bit)
      byte |= static_cast<unsigned>(pixels[x + bit] != keyColour) << bit;
    *bits = static_cast<unsigned char>(byte);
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
  Start(picture.Width, picture.Height, keyColour);
  Follow(picture, 0);
  return Finish();
}

void TShapeMask::Start(int width, int height, TRgb keyColour) {
  changed_ = !made_ || keyColour != keyColour_ || width != width_ || height != height_;
  if (changed_) {
    made_ = true;
    keyColour_ = keyColour;
    width_ = width;
    height_ = height;
    bits_.assign(static_cast<std::size_t>(width + 7) / 8 * static_cast<std::size_t>(height), 0);
  }
}

// Made again rather than compared with a copy of the last picture: as quick, and the copy would
// be as large as the picture.
void TShapeMask::Follow(const TRasterImage& band, int top) {
  const std::size_t stride = Stride(band);
  std::vector<unsigned char> row(stride);
  for (int y = 0; y < band.Height; ++y) {
    unsigned char* bits = bits_.data() + static_cast<std::size_t>(top + y) * stride;
    MaskRow(band, keyColour_, y, row.data());
    if (!std::equal(row.begin(), row.end(), bits)) {
      std::copy(row.begin(), row.end(), bits);
      changed_ = true;
    }
  }
}

bool TShapeMask::Finish() {
  const bool changed = changed_;
  changed_ = false;
  return changed;
}

std::vector<TMaskRun> TShapeMask::Runs() const {
  std::vector<TMaskRun> runs;
  std::size_t band = 0;  // where the runs of the rows above begin
  const std::size_t stride = static_cast<std::size_t>(width_ + 7) / 8;
  for (int y = 0; y < height_; ++y) {
    const unsigned char* row = bits_.data() + static_cast<std::size_t>(y) * stride;
    const auto set = [&](int x) { return (row[x / 8] >> (x % 8) & 1) != 0; };
    const std::size_t first = runs.size();
    for (int x = 0; x < width_;) {
      if (!set(x)) {
        ++x;
        continue;
      }
      const int from = x;
      while (x < width_ && set(x)) ++x;
      runs.push_back(TMaskRun{from, y, x - from, 1});
    }
    const auto same = [&](const TMaskRun& above, const TMaskRun& here) {
      return above.X == here.X && above.Width == here.Width;
    };
    if (y > 0 && runs.size() - first == first - band &&
        std::equal(runs.begin() + static_cast<std::ptrdiff_t>(band),
                   runs.begin() + static_cast<std::ptrdiff_t>(first),
                   runs.begin() + static_cast<std::ptrdiff_t>(first), same)) {
      for (std::size_t i = band; i < first; ++i) ++runs[i].Height;
      runs.resize(first);
    } else {
      band = first;
    }
  }
  return runs;
}
