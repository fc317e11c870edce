// The PNG file of a picture in memory: 8-bit red, green, blue and alpha, with the pixels of one
// colour fully transparent (a window's cut-out) and every other pixel opaque.
#pragma once

#include <string>

#include "platform/raster/RasterImage.h"

std::string PngOfImage(const TRasterImage& image, TRgb transparent);
