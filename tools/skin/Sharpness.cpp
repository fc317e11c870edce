// The sharpness figures: peak signal-to-noise ratio and structural similarity over the painted
// pixels, and how far the cut-out and its edge lie from the drawn ones.
#include "tools/skin/Sharpness.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace {

// Red goes in the high byte, so 1, 2, 3 becomes 0x010203. Luma and the channel loop of
// MeasureSharpness take colours apart in this same order.
TRgb Packed(const Rgb& colour) {
  return std::uint32_t{colour.red} << 16 | std::uint32_t{colour.green} << 8 | colour.blue;
}

// The weights add up to 1, so the result stays within 0 to 255, the range that C1 and C2 in
// MeanSsim are scaled to.
double Luma(TRgb colour) {
  return 0.299 * (colour >> 16 & 0xFF) + 0.587 * (colour >> 8 & 0xFF) + 0.114 * (colour & 0xFF);
}

// The resampled picture's alpha at pixel i.
int AlphaOf(const TBitmap& resampled, std::size_t i, bool withCoverage, TRgb key) {
  if (withCoverage && !resampled.Coverage().empty()) return resampled.Coverage()[i];
  // Without coverage a pixel is either wholly cut out or wholly opaque.
  return resampled.Pixels()[i] == key ? 0 : 255;
}

// A plane filtered by the 11-tap Gaussian of SSIM (sigma 1.5) along both axes; the edges clamped.
std::vector<double> Gaussian(const std::vector<double>& plane, int width, int height) {
  constexpr int Radius = 5;
  double taps[2 * Radius + 1];
  double total = 0;
  // 4.5 is twice sigma squared, 2 * 1.5 * 1.5. The outermost taps, at i = 5, are about 0.004
  // before scaling.
  for (int i = -Radius; i <= Radius; ++i) total += taps[i + Radius] = std::exp(-i * i / 4.5);
  // Scaled to add up to 1, so that a flat plane keeps its value.
  for (double& tap : taps) tap /= total;
  // The passes need a plane of their own to write to, as each sum reads neighbours that must still
  // be unfiltered along that axis.
  std::vector<double> across(plane.size()), result(plane.size());
  const auto at = [width](int x, int y) { return static_cast<std::size_t>(y) * width + x; };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      double sum = 0;
      for (int i = -Radius; i <= Radius; ++i) {
        sum += taps[i + Radius] * plane[at(std::clamp(x + i, 0, width - 1), y)];
      }
      across[at(x, y)] = sum;
    }
  }
  // Filtering the first pass's result down the columns equals one 11 × 11 window, at 22 products a
  // pixel instead of 121.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      double sum = 0;
      for (int i = -Radius; i <= Radius; ++i) {
        sum += taps[i + Radius] * across[at(x, std::clamp(y + i, 0, height - 1))];
      }
      result[at(x, y)] = sum;
    }
  }
  return result;
}

// The mean structural similarity of the luma (Wang et al.: an 11 × 11 Gaussian window of sigma
// 1.5, the usual constants for 8-bit values), over the pixels whose whole window is painted in
// both pictures.
double MeanSsim(const Picture& drawn, const TBitmap& resampled, TRgb key) {
  const int width = drawn.width, height = drawn.height;
  const std::size_t count = drawn.pixels.size();
  std::vector<double> a(count), b(count), aa(count), bb(count), ab(count), unpainted(count);
  for (std::size_t i = 0; i < count; ++i) {
    const TRgb one = Packed(drawn.pixels[i]);
    const TRgb other = resampled.Pixels()[i];
    // A pixel cut out of either picture counts as unpainted, so its key colour cannot pass for
    // picture content.
    unpainted[i] = one == key || other == key ? 1 : 0;
    a[i] = Luma(one);
    b[i] = Luma(other);
    aa[i] = a[i] * a[i];
    bb[i] = b[i] * b[i];
    ab[i] = a[i] * b[i];
  }
  // The filtered planes are local weighted means; those of the squares and products give the
  // variances and covariance below.
  const std::vector<double> meanA = Gaussian(a, width, height), meanB = Gaussian(b, width, height),
                            meanAA = Gaussian(aa, width, height),
                            meanBB = Gaussian(bb, width, height),
                            meanAB = Gaussian(ab, width, height),
                            near = Gaussian(unpainted, width, height);
  constexpr double C1 = (0.01 * 255) * (0.01 * 255), C2 = (0.03 * 255) * (0.03 * 255);
  double sum = 0;
  std::int64_t pixels = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // Every tap is above zero, so the filtered mask is exactly 0 only where no pixel of the window
    // is unpainted.
    if (near[i] != 0) continue;
    const double varA = meanAA[i] - meanA[i] * meanA[i], varB = meanBB[i] - meanB[i] * meanB[i],
                 covariance = meanAB[i] - meanA[i] * meanB[i];
    // Equal windows give 1. Flat areas of luma 100 and 110 have no variance, so only the means
    // count: 22006.5 / 22106.5, about 0.995.
    sum += (2 * meanA[i] * meanB[i] + C1) * (2 * covariance + C2) /
           ((meanA[i] * meanA[i] + meanB[i] * meanB[i] + C1) * (varA + varB + C2));
    ++pixels;
  }
  return pixels == 0 ? 0 : sum / static_cast<double>(pixels);
}

}  // namespace

SharpnessFigures MeasureSharpness(const Picture& drawn, const std::vector<std::uint8_t>& shape,
                                  const TBitmap& resampled, bool withCoverage, Rgb keyColour) {
  // Checked first because one index runs through the drawn pixels, the shape and the resampled
  // pixels alike.
  if (drawn.width != resampled.Width() || drawn.height != resampled.Height() ||
      shape.size() != drawn.pixels.size()) {
    throw std::invalid_argument("the pictures to compare differ in size");
  }
  const TRgb key = Packed(keyColour);
  SharpnessFigures figures;
  double squares = 0;
  double edge = 0;
  std::int64_t edgePixels = 0;
  for (std::size_t i = 0; i < drawn.pixels.size(); ++i) {
    const TRgb one = Packed(drawn.pixels[i]);
    const TRgb other = resampled.Pixels()[i];
    // Only pixels that the drawn shape covers in part belong to the edge. With a shape value of
    // 128 and no coverage, a painted pixel adds 127 and a cut-out one 128. This comes before the
    // skip below, so edge pixels count even where they are cut out.
    if (shape[i] != 0 && shape[i] != 255) {
      edge += std::abs(AlphaOf(resampled, i, withCoverage, key) - shape[i]);
      ++edgePixels;
    }
    // Counts pixels cut out of one picture but painted in the other; they stay out of the colour
    // error.
    if ((one == key) != (other == key)) ++figures.cutOff;
    if (one == key || other == key) continue;
    ++figures.painted;
    for (const int shift : {16, 8, 0}) {
      // Converted before subtracting, so that a negative difference keeps its sign whatever
      // integer type TRgb is.
      const double difference =
          static_cast<double>(one >> shift & 0xFF) - static_cast<double>(other >> shift & 0xFF);
      squares += difference * difference;
    }
  }
  // Each painted pixel added three squares, one a channel. If every channel is off by 5, the mean
  // is 25 and the ratio below about 34.15 dB.
  const double meanSquare = squares / (3.0 * static_cast<double>(figures.painted));
  figures.psnr = 10 * std::log10(255.0 * 255.0 / meanSquare);
  figures.ssim = MeanSsim(drawn, resampled, key);
  figures.edgeError = edgePixels == 0 ? 0 : edge / static_cast<double>(edgePixels);
  return figures;
}
