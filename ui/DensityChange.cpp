// A window that moves to a screen of another density.
#include "ui/DensityChange.h"

#include <cmath>

double ScaleOfDpi(int dpi) { return static_cast<double>(dpi) / LayoutDpi; }

int LengthAtDpi(int length, int dpi, int newDpi) {
  const auto layout = static_cast<int>(std::lround(length / ScaleOfDpi(dpi)));
  return ScaledPixels(layout, ScaleOfDpi(newDpi));
}

void ChangeDensity(TNativeWindow& window, TWindowEvents& events, int dpi, const TRect& suggested) {
  window.SetBounds(suggested);
  events.ScaleChanged(ScaleOfDpi(dpi));
  // Whole, whatever the form asks for: the window's size has changed under it.
  window.Invalidate();
}
