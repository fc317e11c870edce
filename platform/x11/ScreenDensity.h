// The density of the X11 desktop's screen, as the desktop sets it for its programs (Xft.dpi).
#pragma once

struct _XDisplay;

// Xft.dpi over the layout's 96 in the display's resources; 1 where it is not set or names a
// density that no screen has.
double ScreenScale(_XDisplay* display);
