// The keyed area filter: each output pixel's covered area, column by column and row by row.
#include "ui/Resample.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// The source pixels that one output pixel covers along one axis, and how much of each.
struct Span {
  int first = 0;
  std::vector<double> weights;  // of pixels first, first + 1, ...
};

// The spans of `outputs` pixels over `inputs`: output i covers [i, i + 1) × inputs / outputs.
std::vector<Span> SpansOf(int inputs, int outputs) {
  std::vector<Span> spans(static_cast<std::size_t>(outputs));
  const double step = static_cast<double>(inputs) / outputs;
  for (int i = 0; i < outputs; ++i) {
    const double from = i * step;
    const double to = (i + 1) * step;
    Span& span = spans[static_cast<std::size_t>(i)];
    span.first = static_cast<int>(std::floor(from));
    const int last = std::min(inputs - 1, static_cast<int>(std::ceil(to)) - 1);
    for (int pixel = span.first; pixel <= last; ++pixel) {
      span.weights.push_back(std::min<double>(to, pixel + 1) - std::max<double>(from, pixel));
    }
  }
  return spans;
}

std::uint32_t Channel(TRgb colour, int shift) { return colour >> shift & 0xFF; }

}  // namespace

TBitmap ResampleKeyed(const TBitmap& source, int width, int height, TRgb key) {
  if (width == source.Width() && height == source.Height()) return source;
  const std::vector<Span> columns = SpansOf(source.Width(), width);
  const std::vector<Span> rows = SpansOf(source.Height(), height);
  std::vector<std::uint32_t> pixels;
  pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (const Span& row : rows) {
    for (const Span& column : columns) {
      double ground = 0;
      double covered = 0;
      double red = 0, green = 0, blue = 0;
      for (std::size_t y = 0; y < row.weights.size(); ++y) {
        for (std::size_t x = 0; x < column.weights.size(); ++x) {
          const double weight = row.weights[y] * column.weights[x];
          const TRgb pixel =
              source.Pixel(column.first + static_cast<int>(x), row.first + static_cast<int>(y));
          if (pixel == key) {
            ground += weight;
            continue;
          }
          covered += weight;
          red += weight * Channel(pixel, 16);
          green += weight * Channel(pixel, 8);
          blue += weight * Channel(pixel, 0);
        }
      }
      if (ground > covered) {
        pixels.push_back(key);
        continue;
      }
      const auto mean = [&](double sum) {
        return static_cast<std::uint32_t>(std::lround(sum / covered));
      };
      TRgb colour = mean(red) << 16 | mean(green) << 8 | mean(blue);
      if (colour == key) colour = Channel(key, 0) < 0xFF ? colour + 1 : colour - 1;
      pixels.push_back(colour);
    }
  }
  return TBitmap(width, height, std::move(pixels));
}
