// A picture in memory that a shell paints its window into: opaque colours, rows from the top.
#pragma once

#include <vector>

#include "ui/Geometry.h"

struct TRasterImage {
  TRasterImage(int width, int height)
      : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height, 0) {}
  TRgb& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
  TRgb At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }

  int Width;
  int Height;
  std::vector<TRgb> Pixels;  // 0x00RRGGBB
};
