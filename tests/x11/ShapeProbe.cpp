// x11-shape-probe WINDOW: prints the bounding shape of the X window WINDOW (its id, as xdotool
// gives it) as a plain PBM picture of the window's size, 1 where the shape holds the pixel, as the
// X server gives the shape back (XShapeGetRectangles).
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: x11-shape-probe WINDOW\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "x11-shape-probe: cannot open the X display\n");
    return 1;
  }
  const Window window = std::strtoul(argv[1], nullptr, 0);
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, window, &attributes) == 0) return 1;
  int count = 0, ordering = 0;
  XRectangle* rectangles = XShapeGetRectangles(display, window, ShapeBounding, &count, &ordering);
  std::vector<char> inside(static_cast<std::size_t>(attributes.width) * attributes.height, 0);
  for (int i = 0; i < count; ++i) {
    const XRectangle& r = rectangles[i];
    for (int y = r.y; y < r.y + r.height && y < attributes.height; ++y) {
      for (int x = r.x; x < r.x + r.width && x < attributes.width; ++x) {
        if (x >= 0 && y >= 0) inside[static_cast<std::size_t>(y) * attributes.width + x] = 1;
      }
    }
  }
  if (rectangles != nullptr) XFree(rectangles);
  std::printf("P1\n%d %d\n", attributes.width, attributes.height);
  for (int y = 0; y < attributes.height; ++y) {
    for (int x = 0; x < attributes.width; ++x)
      std::putchar(inside[static_cast<std::size_t>(y) * attributes.width + x] ? '1' : '0');
    std::putchar('\n');
  }
  XCloseDisplay(display);
  return 0;
}
