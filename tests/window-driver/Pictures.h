// Pictures of the screen kept as files for the tests to compare and the reader to look at: binary
// PPM (P6), which ImageMagick reads as well.
#pragma once

#include <string>

#include "platform/raster/RasterImage.h"

void WritePicture(const TRasterImage& picture, const std::string& file);
TRasterImage ReadPicture(const std::string& file);
// How many pixels differ; every pixel of the larger one, when the sizes differ.
long DifferingPixels(const TRasterImage& a, const TRasterImage& b);
