// What a shell does when its window comes onto a screen of another density: the steps in the
// order the form expects them, apart from the system's message that brings them.
#pragma once

#include "ui/Platform.h"

// The density, in dots per inch, at which one pixel of the layout is one pixel of the screen.
inline constexpr int LayoutDpi = 96;

// The scale of the layout's pixels on a screen of `dpi` dots per inch.
double ScaleOfDpi(int dpi);

// A length of the window at `dpi`, a length of the layout scaled and rounded, at `newDpi`: that
// length of the layout scaled and rounded again, as the form sizes itself. Scaling the window's
// length by newDpi / dpi instead lands a pixel off where it was rounded (842 at 144 dpi would be
// 1123 at 192, where the form paints 1122). Exact above 96 dpi, where rounding moved a length by
// less than half a pixel of the layout.
int LengthAtDpi(int length, int dpi, int newDpi);

// The window takes the rectangle that the system suggests for the new density (screen
// coordinates, in the new density's pixels), then the form is told the scale, then the window
// repaints: the form draws at the new scale into a window already of the new size.
void ChangeDensity(TNativeWindow& window, TWindowEvents& events, int dpi, const TRect& suggested);
