// Pictures drawn at another size than they were made for: an area filter that keeps a colour-key
// cut-out exact, for a window scaled to the screen's density.
#pragma once

#include "ui/Bitmap.h"
#include "ui/Geometry.h"

// The picture at width × height. Each output pixel covers an area of the source: it is the key
// colour exactly when more than half of that area is, and otherwise the average of the covered
// pixels that are not, each weighted by how much of it is covered, and never the key colour itself
// (one step of blue away when the average would land on it).
TBitmap ResampleKeyed(const TBitmap& source, int width, int height, TRgb key);
