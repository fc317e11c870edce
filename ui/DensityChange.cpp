// A window that moves to a screen of another density.
#include "ui/DensityChange.h"

double ScaleOfDpi(int dpi) { return static_cast<double>(dpi) / LayoutDpi; }

void ChangeDensity(TNativeWindow& window, TWindowEvents& events, int dpi, const TRect& suggested) {
  window.SetBounds(suggested);
  events.ScaleChanged(ScaleOfDpi(dpi));
  // Whole, whatever the form asks for: the window's size has changed under it.
  window.Invalidate();
}
