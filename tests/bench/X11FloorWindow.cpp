// x11-floor-window: the floor for the X11 program's start-up: a bare Xlib window of the main
// window's size (430 × 561), white, centred, that ends with exit code 0 when asked to close.
#include <X11/Xlib.h>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 1;
  const int screen = DefaultScreen(display);
  const int width = 430, height = 561;
  const Window window = XCreateSimpleWindow(display, RootWindow(display, screen),
                                            (DisplayWidth(display, screen) - width) / 2,
                                            (DisplayHeight(display, screen) - height) / 2, width,
                                            height, 0, 0, WhitePixel(display, screen));
  XStoreName(display, window, "Floor");
  Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(display, window, &deleteWindow, 1);
  XMapWindow(display, window);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == ClientMessage && static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow)
      break;
  }
  XDestroyWindow(display, window);
  XCloseDisplay(display);
  return 0;
}
