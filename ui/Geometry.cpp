// The layout at a screen's scale, worked out once for the form and the shells alike, and the
// description's colours on a screen.
#include "ui/Geometry.h"

#include <cmath>

int ScaledPixels(int pixels, double scale) { return static_cast<int>(std::lround(pixels * scale)); }

TRect ScaledRect(const TRect& rect, double scale) {
  return TRect{ScaledPixels(rect.Left, scale), ScaledPixels(rect.Top, scale),
               ScaledPixels(rect.Right, scale), ScaledPixels(rect.Bottom, scale)};
}

TRgb RgbOf(std::int32_t color) {
  if (color < 0) return 0;
  const auto bgr = static_cast<std::uint32_t>(color);
  return (bgr & 0xFF) << 16 | (bgr & 0xFF00) | (bgr >> 16 & 0xFF);
}
