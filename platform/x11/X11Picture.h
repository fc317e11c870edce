// Putting a picture painted in memory on an X window.
#pragma once

#include "platform/raster/RasterImage.h"
// After the program's headers, whose names Xlib's would take over.
#include <X11/Xlib.h>

// Copies the picture onto the drawable with its top-left corner at (0, top); its pixels are
// already in the screen's format. Not const only because Xlib's image does not say that it leaves
// its pixels alone.
void PutPicture(Display* display, Drawable drawable, GC gc, TRasterImage& picture, int top = 0);
