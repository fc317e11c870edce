// Cutting a part out of a picture.
#include "tools/skin/Picture.h"

#include <stdexcept>

Picture Crop(const Picture& picture, int left, int top, int width, int height) {
  // A part may end exactly on the right or bottom edge; a width or height of 0 passes too and
  // gives a picture without pixels.
  if (left < 0 || top < 0 || width < 0 || height < 0 || left + width > picture.width ||
      top + height > picture.height) {
    throw std::out_of_range("the part to crop lies outside the picture");
  }
  Picture part(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) part.At(x, y) = picture.At(left + x, top + y);
  }
  return part;
}
