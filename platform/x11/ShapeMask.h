// The window's cut-out as the SHAPE extension takes it: the 1-bit mask of the pixels that are not
// the key colour, kept so that a draw that leaves the cut-out as it was sends no new mask.
#pragma once

#include <vector>

#include "platform/raster/RasterImage.h"

// The bits of a bitmap, rows padded to whole bytes, least significant bit first: set where the
// picture is not `keyColour`.
std::vector<unsigned char> ShapeMask(const TRasterImage& picture, TRgb keyColour);

// A run of set bits of a mask: the pixels from x, `width` of them, on the rows from y, `height` of
// them.
struct TMaskRun {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 1;
  friend bool operator==(const TMaskRun&, const TMaskRun&) = default;
};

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
  // The set bits as runs, row by row from the top, each row's from the left, and rows whose runs
  // are those of the row above as the same runs, taller: the shape as rectangles in bands, which
  // the server takes without a bitmap (a bitmap made on the display has Xlib load the cursor
  // theme's libraries, to tell whether it is a cursor's).
  std::vector<TMaskRun> Runs() const;

 private:
  bool made_ = false;
  bool changed_ = false;
  TRgb keyColour_ = 0;
  int width_ = 0;
  int height_ = 0;
  std::vector<unsigned char> bits_;  // as ShapeMask makes them
};
