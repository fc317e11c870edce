// The X display through Xlib: the window tree searched for a caption, XGetImage for the pixels
// and XTEST for the input, each request synchronised so that the next step follows it.
#include "tests/window-driver/Screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <stdexcept>

namespace {

// Errors of windows that vanish while they are searched or read are expected: they are ignored.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

// Xlib allocates the name, so it is freed here on a match and a mismatch alike; a window without a
// name leaves the pointer null and matches no caption, not even an empty one.
bool Captioned(Display* display, Window window, const std::string& caption) {
  char* name = nullptr;
  const bool same = XFetchName(display, window, &name) && name && caption == name;
  if (name) XFree(name);
  return same;
}

}  // namespace

struct TScreen::TConnection {
  Display* display;
  Window root;
};

// A constructor that throws runs no destructor, so each failure below releases what was made so
// far before it throws.
TScreen::TScreen() : x_(new TConnection{XOpenDisplay(nullptr), 0}) {
  if (!x_->display) {
    delete x_;
    throw std::runtime_error("cannot open the X display");
  }
  int event, error, major, minor;
  if (!XTestQueryExtension(x_->display, &event, &error, &major, &minor)) {
    XCloseDisplay(x_->display);
    delete x_;
    throw std::runtime_error("the X display has no XTEST extension");
  }
  // The handler holds for the whole process. Xlib's default one would end the program at the first
  // error, such as a window destroyed between its listing and the question for its attributes.
  XSetErrorHandler(IgnoreError);
  x_->root = DefaultRootWindow(x_->display);
}

TScreen::~TScreen() {
  XCloseDisplay(x_->display);
  delete x_;
}

std::optional<TWindowId> TScreen::FindWindow(const std::string& caption) {
  Display* const display = x_->display;
  const Window desktop = x_->root;
  std::vector<Window> pending{desktop};
  while (!pending.empty()) {
    const Window window = pending.back();
    pending.pop_back();
    XWindowAttributes attributes;
    // The root is only searched, never returned. A window that fails this test still has its
    // children searched, since the captioned one may lie inside a frame without that caption.
    if (window != desktop && XGetWindowAttributes(display, window, &attributes) &&
        attributes.map_state == IsViewable && Captioned(display, window, caption)) {
      return window;
    }
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    // Children 0, 1, 2 are pushed as 2, 1, 0, so 0 is popped next and its whole subtree is
    // searched before 1. A window that has vanished fails the query and is passed over.
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
      // Searched from the top of the stack down, the first child first, as xdotool does.
      for (unsigned i = count; i > 0; --i) pending.push_back(children[i - 1]);
      if (children) XFree(children);
    }
  }
  return std::nullopt;
}

std::optional<TRect> TScreen::PlaceOf(TWindowId window) {
  Display* const display = x_->display;
  const Window desktop = x_->root;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return std::nullopt;
  int x = 0, y = 0;
  Window child;
  // The attributes place a window relative to its parent, which may be a window manager's frame,
  // so its origin is translated to the root instead. Right and bottom are exclusive: x 100 and
  // width 300 give 100 to 400.
  if (!XTranslateCoordinates(display, window, desktop, 0, 0, &x, &y, &child)) return std::nullopt;
  return TRect{x, y, x + attributes.width, y + attributes.height};
}

TRasterImage TScreen::Grab(const TRect& rect) {
  Display* const display = x_->display;
  const Window desktop = x_->root;
  XWindowAttributes screen;
  XGetWindowAttributes(display, desktop, &screen);
  // XGetImage fails for a rectangle that reaches off the screen. With Left -10 and Right 50 the
  // picture is 50 wide, and its first column is the screen's column 0, not the rectangle's.
  const TRect clipped{std::max(rect.Left, 0), std::max(rect.Top, 0),
                      std::min(rect.Right, screen.width), std::min(rect.Bottom, screen.height)};
  if (clipped.Width() <= 0 || clipped.Height() <= 0) {
    throw std::runtime_error("the rectangle to read lies off the screen");
  }
  XImage* image = XGetImage(display, desktop, clipped.Left, clipped.Top, clipped.Width(),
                            clipped.Height(), AllPlanes, ZPixmap);
  if (!image) throw std::runtime_error("the X server gave no picture of the screen");
  TRasterImage picture(clipped.Width(), clipped.Height());
  for (int y = 0; y < picture.Height; ++y) {
    for (int x = 0; x < picture.Width; ++x) {
      // The server's pixel value is taken as 0xRRGGBB as it stands; the mask drops what a deeper
      // visual holds above those 24 bits.
      picture.At(x, y) = static_cast<TRgb>(XGetPixel(image, x, y) & 0xFFFFFF);
    }
  }
  XDestroyImage(image);
  return picture;
}

void TScreen::MoveTo(int x, int y) {
  Display* const display = x_->display;
  // Screen -1 means the one that the pointer is on.
  XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
  Sync();
}

void TScreen::MoveBy(int dx, int dy) {
  Display* const display = x_->display;
  XTestFakeRelativeMotionEvent(display, dx, dy, CurrentTime);
  Sync();
}

void TScreen::Button(int button, bool down) {
  Display* const display = x_->display;
  XTestFakeButtonEvent(display, static_cast<unsigned>(button), down, CurrentTime);
  Sync();
}

void TScreen::Key(const std::string& name) {
  Display* const display = x_->display;
  const KeySym symbol = XStringToKeysym(name.c_str());
  // No keycode is 0, so 0 stands both for an unknown name and for a symbol that the current layout
  // has on no key. The key is pressed alone, with no modifier added.
  const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
  if (code == 0) throw std::runtime_error("no key of the keyboard is named '" + name + "'");
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  Sync();
}

// False keeps the events already queued instead of discarding them.
void TScreen::Sync() { XSync(x_->display, False); }
