// Putting a picture painted in memory on an X window, and the window's cut-out: the 1-bit mask of
// the pixels that are not the key colour.
#pragma once

#include <vector>

#include "platform/raster/RasterImage.h"
// After the program's headers, whose names Xlib's would take over.
#include <X11/Xlib.h>

// Copies the picture onto the drawable at (0, 0); its pixels are already in the screen's format.
// Not const only because Xlib's image does not say that it leaves its pixels alone.
void PutPicture(Display* display, Drawable drawable, GC gc, TRasterImage& picture);

// The bits of a bitmap, rows padded to whole bytes, least significant bit first: set where the
// picture is not `keyColour`.
std::vector<unsigned char> ShapeMask(const TRasterImage& picture, TRgb keyColour);
