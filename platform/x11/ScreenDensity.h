// The density of the X11 desktop's screen, as the desktop sets it for its programs (Xft.dpi).
#pragma once

#include <string_view>

struct _XDisplay;

// The density that an X resource database's text gives (its Xft.dpi line) over the layout's; 1
// without one or with a density no screen has.
double ScaleOfResources(std::string_view resources);

// Xft.dpi over the layout's 96 in the display's resources; 1 where it is not set or names a
// density that no screen has.
double ScreenScale(_XDisplay* display);
