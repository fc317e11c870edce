// The error box's picture on the X11 desktop, drawn by the raster canvas: the stop sign, the
// message on one line and one OK button, on the system's light colours.
#pragma once

#include <string>

#include "platform/raster/RasterImage.h"
#include "platform/raster/TextFace.h"
#include "ui/Geometry.h"

struct TErrorBoxPicture {
  TRasterImage Picture;
  TRect Message;  // where the message is written, in the picture's pixels
  TRect Button;   // the OK button
};

// The box that shows `text`, as wide as the message needs.
TErrorBoxPicture DrawErrorBox(TTextFace& face, const std::string& text);
