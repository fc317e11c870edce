// How close a picture resampled for a density comes to the skin drawn directly at it: the figures
// by which the enlargement's filter is chosen and held.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/skin/Picture.h"
#include "ui/Bitmap.h"
#include "ui/Geometry.h"

struct SharpnessFigures {
  double psnr = 0;           // in dB, over the pixels painted in both pictures
  double ssim = 0;           // of the luma, the mean over 8 × 8 windows painted in both
  std::int64_t cutOff = 0;   // pixels cut out in one picture and painted in the other
  double edgeError = 0;      // the mean difference of alpha, 0 to 255, where the shape's edge is
  std::int64_t painted = 0;  // the pixels painted in both
};

// `drawn` and `shape` (its antialiased coverage) as the skin draws them at a density, `resampled`
// at the same size; `withCoverage`: the resampled picture's alpha is its coverage, as a shell with
// an alpha channel draws it, rather than all or nothing by the key colour.
SharpnessFigures MeasureSharpness(const Picture& drawn, const std::vector<std::uint8_t>& shape,
                                  const TBitmap& resampled, bool withCoverage, Rgb key);
