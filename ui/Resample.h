// Pictures drawn at another size than they were made for, for a window scaled to the screen's
// density: a colour-key cut-out kept exact, and how much of each pixel it covers kept beside it.
#pragma once

#include <cstddef>
#include <memory>

#include "ui/Bitmap.h"
#include "ui/Geometry.h"

// The picture at width × height. Along an axis where it shrinks (or keeps its size), each output
// pixel covers an area of the source, each covered pixel weighted by how much of it is covered;
// along one where it grows, each output pixel is a Catmull-Rom interpolation of the 4 source
// pixels around its centre (the area filter would only repeat pixels, stair-stepped). Either way
// the filter is applied with the key mask: an output pixel is the key colour exactly when the
// filtered mask covers less than half of it, and otherwise the filtered average of the pixels that
// are not the key colour, never the key colour itself (one step of blue away when the average
// would land on it). The result carries the mask's coverage where some pixel is partly covered.
TBitmap ResampleKeyed(const TBitmap& source, int width, int height, TRgb key);
// ResampleKeyed made a few rows at a time, so that a large picture need not be made in one go
// (a page must not freeze while it is made): the same pixels. The source must outlive it.
class TKeyedResampling {
 public:
  TKeyedResampling(const TBitmap& source, int width, int height, TRgb key);
  ~TKeyedResampling();
  int Width() const;
  int Height() const;
  // Makes whole rows until at least `pixels` more are made or the picture is whole; true once
  // it is whole.
  bool Continue(std::size_t pixels);
  // The whole picture, moved out.
  TBitmap Result();

 private:
  struct TState;
  std::unique_ptr<TState> state_;
};
// The same with the area filter along both axes, growing too: the enlargement that
// ResampleKeyed's is measured against.
TBitmap ResampleKeyedByArea(const TBitmap& source, int width, int height, TRgb key);
