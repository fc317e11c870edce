// The native window: its making, its hints to the window manager, its picture and cut-out, and its
// events.
#include "platform/x11/X11Window.h"

#include <algorithm>

#include "core/CodePage1250.h"
#include "platform/raster/RasterCanvas.h"

namespace {

// Before Xlib's header, which makes KeyPress a number.
void PressKey(TWindowEvents& events, char key) { events.KeyPress(key); }

}  // namespace

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <X11/extensions/shape.h>

#include "platform/x11/ScreenDensity.h"
#include "platform/x11/X11Picture.h"

namespace {

// How many pixels a band of the picture holds, painted and put on the server at a time.
constexpr int BandPixels = 8192;

// _NET_WM_MOVERESIZE's move, asked for by an application.
constexpr long MoveDirection = 8;
constexpr long FromApplication = 1;

std::optional<TMouseButton> ButtonOf(unsigned button) {
  switch (button) {
    case Button1:
      return TMouseButton::mbLeft;
    case Button2:
      return TMouseButton::mbMiddle;
    case Button3:
      return TMouseButton::mbRight;
    default:
      return std::nullopt;  // the wheel
  }
}

// The bit of a pointer state that says the button is down.
unsigned MaskOf(unsigned button) {
  switch (button) {
    case Button1:
      return Button1Mask;
    case Button2:
      return Button2Mask;
    case Button3:
      return Button3Mask;
    default:
      return 0;
  }
}

}  // namespace

TX11Window::TX11Window(TXDisplay* display, TTextFace& face, TX11Accessibility& accessibility,
                       const std::string& className, const std::string& caption,
                       TWindowEvents& events)
    : display_(display),
      face_(face),
      accessibility_(accessibility),
      events_(events),
      title_(Utf8Of1250(caption)) {
  const int screen = DefaultScreen(display_);
  XSetWindowAttributes attributes{};
  attributes.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask |
                          LeaveWindowMask | KeyPressMask | FocusChangeMask;
  attributes.background_pixmap = None;
  handle_ = XCreateWindow(display_, RootWindow(display_, screen), 0, 0, 1, 1, 0, CopyFromParent,
                          InputOutput, CopyFromParent, CWEventMask | CWBackPixmap, &attributes);
  gc_ = XCreateGC(display_, handle_, 0, nullptr);

  // The title for the taskbar, in UTF-8 and in the old property.
  XStoreName(display_, handle_, caption.c_str());
  XChangeProperty(display_, handle_, XInternAtom(display_, "_NET_WM_NAME", False),
                  XInternAtom(display_, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(title_.data()),
                  static_cast<int>(title_.size()));
  std::string classHint = className;
  XClassHint classes{classHint.data(), classHint.data()};
  XSetClassHint(display_, handle_, &classes);
  // No frame: the Motif hints' decorations, none.
  const long noDecorations[5] = {2, 0, 0, 0, 0};
  const Atom motif = XInternAtom(display_, "_MOTIF_WM_HINTS", False);
  XChangeProperty(display_, handle_, motif, motif, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(noDecorations), 5);
  Atom deleteWindow = XInternAtom(display_, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(display_, handle_, &deleteWindow, 1);
  events_.ScaleChanged(ScreenScale(display_));
}

TX11Window::~TX11Window() { Destroy(); }

void TX11Window::SetIcon(const std::vector<unsigned long>& icon) {
  XChangeProperty(display_, handle_, XInternAtom(display_, "_NET_WM_ICON", False), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(icon.data()),
                  static_cast<int>(icon.size()));
}

void TX11Window::SetBounds(const TRect& bounds) {
  bounds_ = bounds;
  // The program places the window itself, and its size is its own: the window manager keeps both.
  XSizeHints hints{};
  hints.flags = USPosition | PPosition | PMinSize | PMaxSize;
  hints.x = bounds.Left;
  hints.y = bounds.Top;
  hints.min_width = hints.max_width = bounds.Width();
  hints.min_height = hints.max_height = bounds.Height();
  XSetWMNormalHints(display_, handle_, &hints);
  XMoveResizeWindow(display_, handle_, bounds.Left, bounds.Top,
                    static_cast<unsigned>(bounds.Width()), static_cast<unsigned>(bounds.Height()));
  drawAsked_ = true;
}

void TX11Window::Show() {
  // The cut-out is in force before the window first shows; the picture is put on once it shows.
  Draw();
  XMapRaised(display_, handle_);
  XFlush(display_);
  if (!shown_) accessibility_.FrameOpened(*this, liveText_);
  shown_ = true;
}

void TX11Window::LiveTextChanged(const std::string& text) {
  liveText_ = text;
  if (shown_) accessibility_.LiveTextChanged(*this, text);
}

TRect TX11Window::ScreenPlace() {
  if (handle_ == 0) return TRect{};
  int left = 0, top = 0;
  Window child = None;
  XTranslateCoordinates(display_, handle_, DefaultRootWindow(display_), 0, 0, &left, &top, &child);
  return TRect{left, top, left + bounds_.Width(), top + bounds_.Height()};
}

void TX11Window::Press(std::size_t index) {
  if (handle_ != 0 && !inputHeld_) events_.PressAccessiblePart(index);
}

void TX11Window::SetCursor(TCursor cursor) {
  if (handle_ == 0) return;
  // Made when first shown, not at the start: Xlib loads the cursor theme's libraries and reads
  // its files for it.
  if (cursor == TCursor::crHandPoint && hand_ == 0) hand_ = XCreateFontCursor(display_, XC_hand2);
  XDefineCursor(display_, handle_, cursor == TCursor::crHandPoint ? hand_ : None);
}

bool TX11Window::ApplyColourKey(TRgb colour) {
  int eventBase = 0, errorBase = 0;
  if (!XShapeQueryExtension(display_, &eventBase, &errorBase)) return false;
  keyColour_ = colour;
  shape_ = TShapeMask();
  drawAsked_ = true;
  return true;
}

void TX11Window::PaintIfAsked() {
  if (handle_ == 0 || !drawAsked_) return;
  Draw();
  // The new background shown: the server paints it, with no exposure for the program.
  XClearWindow(display_, handle_);
  XFlush(display_);
}

void TX11Window::Draw() {
  drawAsked_ = false;
  const int width = bounds_.Width(), height = bounds_.Height();
  if (width <= 0 || height <= 0) return;
  if (picture_ == 0 || pictureWidth_ != width || pictureHeight_ != height) {
    if (picture_ != 0) XFreePixmap(display_, picture_);
    picture_ = XCreatePixmap(
        display_, handle_, static_cast<unsigned>(width), static_cast<unsigned>(height),
        static_cast<unsigned>(DefaultDepth(display_, DefaultScreen(display_))));
    pictureWidth_ = width;
    pictureHeight_ = height;
  }
  // Band by band, each put in the server's pixmap as soon as it is painted: the program holds a
  // band, not the whole picture (32 KB, not 965 KB at 96 dpi).
  const int rows = std::max(1, BandPixels / width);
  if (keyColour_) shape_.Start(width, height, *keyColour_);
  TRasterImage band(width, std::min(rows, height));
  for (int top = 0; top < height; top += rows) {
    if (height - top < band.Height) band = TRasterImage(width, height - top);
    // Each band painted as a fresh picture would be: nothing of the band before shows through.
    std::fill(band.Pixels.begin(), band.Pixels.end(), TRgb{0});
    TRasterCanvas canvas(band, face_, top);
    events_.Paint(canvas);
    PutPicture(display_, picture_, gc_, band, top);
    if (keyColour_) shape_.Follow(band, top);
  }
  // The window's background, which the server paints wherever the window shows: at the map, at
  // every exposure, with no round trip to the program.
  XSetWindowBackgroundPixmap(display_, handle_, picture_);
  // Sent only when the cut-out changed: a new shape makes the server repaint what lies beneath.
  if (!keyColour_ || !shape_.Finish()) return;
  std::vector<XRectangle> rectangles;
  for (const TMaskRun& run : shape_.Runs()) {
    rectangles.push_back(XRectangle{static_cast<short>(run.X), static_cast<short>(run.Y),
                                    static_cast<unsigned short>(run.Width),
                                    static_cast<unsigned short>(run.Height)});
  }
  // In bands from the top, each band's from the left: the order that the server takes at once.
  XShapeCombineRectangles(display_, handle_, ShapeBounding, 0, 0, rectangles.data(),
                          static_cast<int>(rectangles.size()), ShapeSet, YXBanded);
}

void TX11Window::Handle(const TXEvent& event, bool input) {
  // What the window lost the server paints again from the background.
  if (event.type == Expose) return;
  if (event.type == FocusIn || event.type == FocusOut) {
    accessibility_.FrameActivated(*this, event.type == FocusIn);
    return;
  }
  // Behind the error box the window takes neither input nor a close request: as on Windows, where
  // the window behind its box is disabled, the program ends only when the user closes it once the
  // box is gone.
  if (!input) return;
  switch (event.type) {
    case ClientMessage:
      if (static_cast<Atom>(event.xclient.data.l[0]) ==
          XInternAtom(display_, "WM_DELETE_WINDOW", False))
        events_.CloseQuery();
      return;
    case MotionNotify:
      events_.MouseMove(event.xmotion.x, event.xmotion.y);
      return;
    case LeaveNotify:
      // A grab's own crossing is no leave: the pointer is still over the window.
      if (event.xcrossing.mode == NotifyNormal) events_.MouseLeave();
      return;
    case ButtonPress:
      if (const auto button = ButtonOf(event.xbutton.button)) {
        const XButtonEvent& press = event.xbutton;
        // The server's clock, in milliseconds.
        const bool second =
            doubleClick_.SecondPress(*button, static_cast<double>(press.time), press.x, press.y);
        pressButton_ = press.button;
        pressRootX_ = press.x_root;
        pressRootY_ = press.y_root;
        events_.MouseDown(*button, press.x, press.y, second);
      }
      return;
    case ButtonRelease:
      if (const auto button = ButtonOf(event.xbutton.button))
        events_.MouseUp(*button, event.xbutton.x, event.xbutton.y);
      return;
    case KeyPress: {
      char text[8] = {};
      KeySym symbol = 0;
      XKeyEvent key = event.xkey;
      if (XLookupString(&key, text, sizeof text, &symbol, nullptr) == 1) PressKey(events_, text[0]);
      return;
    }
    default:
      return;
  }
}

bool TX11Window::WindowManagerOffers(const char* name) const {
  const Atom wanted = XInternAtom(display_, name, False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display_, DefaultRootWindow(display_),
                         XInternAtom(display_, "_NET_SUPPORTED", False), 0, 4096, False, XA_ATOM,
                         &type, &format, &count, &after, &data) != Success ||
      data == nullptr)
    return false;
  bool offered = false;
  const auto* atoms = reinterpret_cast<const Atom*>(data);
  for (unsigned long i = 0; i < count; ++i) offered = offered || atoms[i] == wanted;
  XFree(data);
  return offered;
}

void TX11Window::StartSystemMove() {
  // The move starts where the button went down: the pointer may be well on by now.
  Window root = None, child = None;
  int rootX = 0, rootY = 0, x = 0, y = 0;
  unsigned state = 0;
  XQueryPointer(display_, handle_, &root, &child, &rootX, &rootY, &x, &y, &state);
  // A button already released would leave the window manager's move waiting for another; the
  // shell's own move takes the motion and the release still queued for the window.
  if ((state & MaskOf(pressButton_)) == 0 || !WindowManagerOffers("_NET_WM_MOVERESIZE")) {
    MoveWithThePointer(pressRootX_, pressRootY_);
    return;
  }
  // The window manager grabs the pointer for its move: the press's grab must let it go.
  XUngrabPointer(display_, CurrentTime);
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = handle_;
  message.xclient.message_type = XInternAtom(display_, "_NET_WM_MOVERESIZE", False);
  message.xclient.format = 32;
  message.xclient.data.l[0] = pressRootX_;
  message.xclient.data.l[1] = pressRootY_;
  message.xclient.data.l[2] = MoveDirection;
  // The button that went down, whose release ends the move.
  message.xclient.data.l[3] = pressButton_;
  message.xclient.data.l[4] = FromApplication;
  XSendEvent(display_, DefaultRootWindow(display_), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &message);
  XFlush(display_);
}

void TX11Window::MoveWithThePointer(int rootX, int rootY) {
  // Without a window manager that moves windows, the shell does: the window follows the pointer
  // until the button that went down is released. The press's grab becomes the move's, with no
  // moment between in which the release could go elsewhere.
  const unsigned mask = PointerMotionMask | ButtonReleaseMask;
  if (XGrabPointer(display_, handle_, False, mask, GrabModeAsync, GrabModeAsync, None, None,
                   CurrentTime) != GrabSuccess)
    return;
  // Where the window is on the screen now: a window manager that gave it a frame tells its place
  // in the frame, not on the screen.
  int left = 0, top = 0;
  Window child = None;
  XTranslateCoordinates(display_, handle_, DefaultRootWindow(display_), 0, 0, &left, &top, &child);
  for (;;) {
    XEvent event;
    if (!accessibility_.NextEvent(display_, event)) continue;
    if (event.xany.window != handle_) continue;
    if (event.type == MotionNotify) {
      XMoveWindow(display_, handle_, left + event.xmotion.x_root - rootX,
                  top + event.xmotion.y_root - rootY);
    } else if (event.type == ButtonRelease) {
      // Another button's release ends nothing: the move is the one button's.
      if (event.xbutton.button != pressButton_) continue;
      XMoveWindow(display_, handle_, left + event.xbutton.x_root - rootX,
                  top + event.xbutton.y_root - rootY);
      break;
    } else {
      Handle(event, false);
      PaintIfAsked();
    }
  }
  XUngrabPointer(display_, CurrentTime);
  XFlush(display_);
}

void TX11Window::Minimise() {
  XIconifyWindow(display_, handle_, DefaultScreen(display_));
  XFlush(display_);
}

void TX11Window::Destroy() {
  if (handle_ == 0) return;
  if (shown_) accessibility_.FrameClosed(*this);
  if (hand_ != 0) XFreeCursor(display_, hand_);
  if (picture_ != 0) XFreePixmap(display_, picture_);
  XFreeGC(display_, gc_);
  XDestroyWindow(display_, handle_);
  XFlush(display_);
  handle_ = 0;
}
