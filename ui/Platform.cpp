// The layout at a screen's scale, worked out once for the form and the shells alike.
#include "ui/Platform.h"

#include <cmath>

int ScaledPixels(int pixels, double scale) { return static_cast<int>(std::lround(pixels * scale)); }

TRect ScaledRect(const TRect& rect, double scale) {
  return TRect{ScaledPixels(rect.Left, scale), ScaledPixels(rect.Top, scale),
               ScaledPixels(rect.Right, scale), ScaledPixels(rect.Bottom, scale)};
}
