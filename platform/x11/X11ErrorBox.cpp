// The error box as a window of its own, and its own small loop.
#include "platform/x11/X11ErrorBox.h"

#include "core/CodePage1250.h"

// After the program's headers, whose names Xlib's would take over.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include "platform/x11/ErrorBoxPicture.h"
#include "platform/x11/X11Picture.h"

namespace {

bool ClosingKey(XKeyEvent key) {
  const KeySym symbol = XLookupKeysym(&key, 0);
  return symbol == XK_Return || symbol == XK_KP_Enter || symbol == XK_space || symbol == XK_Escape;
}

// The box to screen readers: its message as a static text and its OK button, which closes it.
class TBoxFrame final : public TAccessibleFrame {
 public:
  TBoxFrame(Display* display, Window box, const TErrorBoxPicture& drawn, const std::string& caption,
            const std::string& text, bool& open)
      : display_(display),
        box_(box),
        size_(drawn.Picture.Width, drawn.Picture.Height),
        caption_(Utf8Of1250(caption)),
        parts_{TAccessiblePart{TAccessibleRole::StaticText, Utf8Of1250(text), drawn.Message},
               TAccessiblePart{TAccessibleRole::PushButton, "OK", drawn.Button}},
        open_(open) {}

  std::string Caption() const override { return caption_; }
  bool Alert() const override { return true; }
  std::vector<TAccessiblePart> Parts() override { return parts_; }
  TRect ScreenPlace() override {
    int left = 0, top = 0;
    Window child = None;
    XTranslateCoordinates(display_, box_, DefaultRootWindow(display_), 0, 0, &left, &top, &child);
    return TRect{left, top, left + size_.first, top + size_.second};
  }
  void Press(std::size_t index) override {
    if (index == 1) open_ = false;
  }

 private:
  Display* display_;
  Window box_;
  std::pair<int, int> size_;
  std::string caption_;
  std::vector<TAccessiblePart> parts_;
  bool& open_;
};

}  // namespace

void ShowX11ErrorBox(TXDisplay* display, TTextFace& face, TX11Accessibility& accessibility,
                     TX11Window* owner, const std::string& caption, const std::string& text) {
  TErrorBoxPicture drawn = DrawErrorBox(face, text);
  TRasterImage& picture = drawn.Picture;
  const int screen = DefaultScreen(display);
  const int left = (DisplayWidth(display, screen) - picture.Width) / 2;
  const int top = (DisplayHeight(display, screen) - picture.Height) / 2;
  XSetWindowAttributes attributes{};
  attributes.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | KeyPressMask |
                          StructureNotifyMask | FocusChangeMask;
  Window box =
      XCreateWindow(display, RootWindow(display, screen), left, top,
                    static_cast<unsigned>(picture.Width), static_cast<unsigned>(picture.Height), 0,
                    CopyFromParent, InputOutput, CopyFromParent, CWEventMask, &attributes);
  XStoreName(display, box, caption.c_str());
  XSizeHints hints{};
  hints.flags = USPosition | PMinSize | PMaxSize;
  hints.x = left;
  hints.y = top;
  hints.min_width = hints.max_width = picture.Width;
  hints.min_height = hints.max_height = picture.Height;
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
  TBoxFrame frame(display, box, drawn, caption, text, open);
  accessibility.FrameOpened(frame, std::string());
  if (owned) owner->HoldInput(true);
  bool pressedOnButton = false;
  while (open) {
    XEvent event;
    if (!accessibility.NextEvent(display, event)) continue;
    if (owned && event.xany.window == owner->Handle()) {
      owner->Handle(event, false);
      owner->PaintIfAsked();
      continue;
    }
    if (event.xany.window != box) continue;
    switch (event.type) {
      case FocusIn:
      case FocusOut:
        accessibility.FrameActivated(frame, event.type == FocusIn);
        break;
      case MapNotify:
        XSetInputFocus(display, box, RevertToParent, CurrentTime);
        break;
      case Expose:
        if (event.xexpose.count == 0) PutPicture(display, box, gc, picture);
        break;
      case ButtonPress:
        pressedOnButton = event.xbutton.button == Button1 &&
                          drawn.Button.Contains(event.xbutton.x, event.xbutton.y);
        break;
      case ButtonRelease:
        open = !(pressedOnButton && drawn.Button.Contains(event.xbutton.x, event.xbutton.y));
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
  if (owned) owner->HoldInput(false);
  accessibility.FrameClosed(frame);
  XFreeGC(display, gc);
  XDestroyWindow(display, box);
  XFlush(display);
}
