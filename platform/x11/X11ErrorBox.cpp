// The error box: its layout, its picture and its own small loop.
#include "platform/x11/X11ErrorBox.h"

#include <algorithm>
#include <cmath>

#include "platform/raster/RasterCanvas.h"
// After the program's headers, whose names Xlib's would take over.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include "platform/x11/X11Picture.h"

namespace {

const TFontSpec BoxFont{"Tahoma", 13, false, 1};
constexpr TRgb Face = 0xF0F0F0;
constexpr TRgb Paper = 0xFFFFFF;
constexpr TRgb Ink = 0x000000;
constexpr TRgb StopRed = 0xD7261E;
constexpr TRgb Frame = 0x6D6D6D;
constexpr int Margin = 20;
constexpr int Sign = 32;
constexpr int ButtonWidth = 76;
constexpr int ButtonHeight = 25;
constexpr int ButtonStrip = 45;

struct TBoxLayout {
  int Width;
  int Height;
  TRect Button;
};

TBoxLayout LayOut(TTextFace& face, const std::string& text) {
  const int textWidth = face.Width(text, BoxFont);
  const int width = std::max(280, Margin + Sign + 12 + textWidth + Margin);
  const int message = Margin + std::max(Sign, face.LineHeight(BoxFont)) + 14;
  const int height = message + ButtonStrip;
  const int left = width - 12 - ButtonWidth;
  const int top = message + (ButtonStrip - ButtonHeight) / 2;
  return {width, height, TRect{left, top, left + ButtonWidth, top + ButtonHeight}};
}

// A red disc with a white cross, as the system's stop icon.
void DrawStopSign(TRasterImage& picture, int left, int top) {
  const double centre = (Sign - 1) / 2.0;
  for (int y = 0; y < Sign; ++y) {
    for (int x = 0; x < Sign; ++x) {
      const double dx = x - centre, dy = y - centre;
      if (dx * dx + dy * dy > centre * centre) continue;
      const bool cross = std::abs(std::abs(dx) - std::abs(dy)) < 2.5 && std::abs(dx) < 7;
      picture.At(left + x, top + y) = cross ? Paper : StopRed;
    }
  }
}

TRasterImage Picture(TTextFace& face, const TBoxLayout& layout, const std::string& text) {
  TRasterImage picture(layout.Width, layout.Height);
  TRasterCanvas canvas(picture, face);
  const TRect whole{0, 0, layout.Width, layout.Height};
  canvas.SetClip(whole);
  canvas.FillRect(whole, Face);
  canvas.FillRect(TRect{0, 0, layout.Width, layout.Height - ButtonStrip}, Paper);
  const int lineHeight = face.LineHeight(BoxFont);
  canvas.DrawText(text, Margin + Sign + 12, Margin + (Sign - lineHeight) / 2, BoxFont, Ink);
  const TRect& button = layout.Button;
  canvas.FillRect(button, Frame);
  canvas.FillRect(TRect{button.Left + 1, button.Top + 1, button.Right - 1, button.Bottom - 1},
                  Face);
  const int okWidth = face.Width("OK", BoxFont);
  canvas.DrawText("OK", button.Left + (ButtonWidth - okWidth) / 2,
                  button.Top + (ButtonHeight - lineHeight) / 2, BoxFont, Ink);
  DrawStopSign(picture, Margin, Margin);
  return picture;
}

bool ClosingKey(XKeyEvent key) {
  const KeySym symbol = XLookupKeysym(&key, 0);
  return symbol == XK_Return || symbol == XK_KP_Enter || symbol == XK_space || symbol == XK_Escape;
}

}  // namespace

void ShowX11ErrorBox(TXDisplay* display, TTextFace& face, TX11Window* owner,
                     const std::string& caption, const std::string& text) {
  const TBoxLayout layout = LayOut(face, text);
  TRasterImage picture = Picture(face, layout, text);
  const int screen = DefaultScreen(display);
  const int left = (DisplayWidth(display, screen) - layout.Width) / 2;
  const int top = (DisplayHeight(display, screen) - layout.Height) / 2;
  XSetWindowAttributes attributes{};
  attributes.event_mask =
      ExposureMask | ButtonPressMask | ButtonReleaseMask | KeyPressMask | StructureNotifyMask;
  Window box =
      XCreateWindow(display, RootWindow(display, screen), left, top,
                    static_cast<unsigned>(layout.Width), static_cast<unsigned>(layout.Height), 0,
                    CopyFromParent, InputOutput, CopyFromParent, CWEventMask, &attributes);
  XStoreName(display, box, caption.c_str());
  XSizeHints hints{};
  hints.flags = USPosition | PMinSize | PMaxSize;
  hints.x = left;
  hints.y = top;
  hints.min_width = hints.max_width = layout.Width;
  hints.min_height = hints.max_height = layout.Height;
  XSetWMNormalHints(display, box, &hints);
  const bool owned = owner != nullptr && !owner->Destroyed();
  if (owned) XSetTransientForHint(display, box, owner->Handle());
  Atom modal = XInternAtom(display, "_NET_WM_STATE_MODAL", False);
  XChangeProperty(display, box, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 32,
                  PropModeReplace, reinterpret_cast<unsigned char*>(&modal), 1);
  Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(display, box, &deleteWindow, 1);
  GC gc = XCreateGC(display, box, 0, nullptr);
  XMapRaised(display, box);

  bool open = true;
  bool pressedOnButton = false;
  while (open) {
    XEvent event;
    XNextEvent(display, &event);
    if (owned && event.xany.window == owner->Handle()) {
      owner->Handle(event, false);
      owner->PaintIfAsked();
      continue;
    }
    if (event.xany.window != box) continue;
    switch (event.type) {
      case MapNotify:
        XSetInputFocus(display, box, RevertToParent, CurrentTime);
        break;
      case Expose:
        if (event.xexpose.count == 0) PutPicture(display, box, gc, picture);
        break;
      case ButtonPress:
        pressedOnButton = event.xbutton.button == Button1 &&
                          layout.Button.Contains(event.xbutton.x, event.xbutton.y);
        break;
      case ButtonRelease:
        open = !(pressedOnButton && layout.Button.Contains(event.xbutton.x, event.xbutton.y));
        pressedOnButton = false;
        break;
      case KeyPress:
        open = !ClosingKey(event.xkey);
        break;
      case ClientMessage:
        open = static_cast<Atom>(event.xclient.data.l[0]) != deleteWindow;
        break;
      default:
        break;
    }
  }
  XFreeGC(display, gc);
  XDestroyWindow(display, box);
  XFlush(display);
}
