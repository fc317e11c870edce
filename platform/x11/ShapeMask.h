// The window's cut-out as the SHAPE extension takes it: the 1-bit mask of the pixels that are not
// the key colour, kept so that a draw that leaves the cut-out as it was sends no new mask.
#pragma once

#include <vector>

#include "platform/raster/RasterImage.h"

// The bits of a bitmap, rows padded to whole bytes, least significant bit first: set where the
// picture is not `keyColour`.
std::vector<unsigned char> ShapeMask(const TRasterImage& picture, TRgb keyColour);

class TShapeMask {
 public:
  // Follows the picture as drawn anew: makes the mask again, row by row, and says whether a bit
  // of it changed (the first time, or with another size or key colour: always).
  bool Update(const TRasterImage& picture, TRgb keyColour);
  // The same for a picture drawn band by band: Start with its size and key colour, Follow each
  // band (the picture's rows from `top` on), then Finish says whether a bit changed.
  void Start(int width, int height, TRgb keyColour);
  void Follow(const TRasterImage& band, int top);
  bool Finish();
  const std::vector<unsigned char>& Bits() const { return bits_; }

 private:
  bool made_ = false;
  bool changed_ = false;
  TRgb keyColour_ = 0;
  int width_ = 0;
  int height_ = 0;
  std::vector<unsigned char> bits_;  // as ShapeMask makes them
};
