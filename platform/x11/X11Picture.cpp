// The picture in the screen's format.
#include "platform/x11/X11Picture.h"

#include <X11/Xutil.h>

#include <bit>
#include <stdexcept>

void PutPicture(Display* display, Drawable drawable, GC gc, TRasterImage& picture, int top) {
  const int screen = DefaultScreen(display);
  Visual* visual = DefaultVisual(display, screen);
  const int depth = DefaultDepth(display, screen);
  if (depth < 24 || visual->red_mask != 0xFF0000 || visual->green_mask != 0x00FF00 ||
      visual->blue_mask != 0x0000FF)
    throw std::runtime_error("The screen is not a true-colour screen of 24 bits");
  XImage image{};
  image.width = picture.Width;
  image.height = picture.Height;
  image.format = ZPixmap;
  // 0x00RRGGBB is the pixel as a 24-bit true-colour screen keeps it in 32 bits: the picture's own
  // pixels go as they are, in this processor's byte order, which Xlib turns into the server's.
  image.data = reinterpret_cast<char*>(picture.Pixels.data());
  image.byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
  image.bitmap_unit = 32;
  image.bitmap_bit_order = LSBFirst;
  image.bitmap_pad = 32;
  image.depth = depth;
  image.bytes_per_line = picture.Width * 4;
  image.bits_per_pixel = 32;
  image.red_mask = visual->red_mask;
  image.green_mask = visual->green_mask;
  image.blue_mask = visual->blue_mask;
  if (XInitImage(&image) == 0) throw std::runtime_error("Xlib refused the window's picture");
  XPutImage(display, drawable, gc, &image, 0, 0, 0, top, static_cast<unsigned>(picture.Width),
            static_cast<unsigned>(picture.Height));
}
