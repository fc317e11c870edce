// What a shell does when its window comes onto a screen of another density: the steps in the
// order the form expects them, apart from the system's message that brings them.
#pragma once

#include "ui/Platform.h"

// The density, in dots per inch, at which one pixel of the layout is one pixel of the screen.
inline constexpr int LayoutDpi = 96;

// The scale of the layout's pixels on a screen of `dpi` dots per inch.
double ScaleOfDpi(int dpi);

// The window takes the rectangle that the system suggests for the new density (screen
// coordinates, in the new density's pixels), then the form is told the scale, then the window
// repaints: the form draws at the new scale into a window already of the new size.
void ChangeDensity(TNativeWindow& window, TWindowEvents& events, int dpi, const TRect& suggested);
