// A native window on the X11 desktop: no frame (the window manager is asked for none), its own
// taskbar entry titled with the caption, its picture painted by the raster canvas band by band into
// a pixmap of the server's that is the window's background, cut out along the key colour by a
// bounding shape; X's events become the form's, and its parts are shown to screen readers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/raster/TextFace.h"
#include "platform/x11/AccessibilityBridge.h"
#include "platform/x11/ShapeMask.h"
#include "platform/x11/X11Accessibility.h"
#include "ui/DoubleClick.h"
#include "ui/Platform.h"

// Xlib's own types, by the names it gives their structures: its header is kept out of the
// program's, whose names (a class Display, a method KeyPress) it would take over.
struct _XDisplay;
struct _XGC;
union _XEvent;
using TXDisplay = _XDisplay;
using TXEvent = _XEvent;
using TXid = unsigned long;

class TX11Window : public TNativeWindow, public TAccessibleFrame {
 public:
  TX11Window(TXDisplay* display, TTextFace& face, TX11Accessibility& accessibility,
             const std::string& className, const std::string& caption, TWindowEvents& events);
  ~TX11Window() override;
  TX11Window(const TX11Window&) = delete;
  TX11Window& operator=(const TX11Window&) = delete;

  TXid Handle() const { return handle_; }
  bool Destroyed() const { return handle_ == 0; }
  // Hands the window one event of its own; with `input` false (behind the error box) only what
  // keeps it painted: no input, and no close request.
  void Handle(const TXEvent& event, bool input);
  // Behind the error box: a reader's press of a part does nothing, as a click would not.
  void HoldInput(bool held) { inputHeld_ = held; }
  // Draws the picture again if the program asked for that, and shows it; what the window loses
  // under others the server paints again from its background.
  void PaintIfAsked();
  // The icon of the window's taskbar entry, as _NET_WM_ICON holds it.
  void SetIcon(const std::vector<unsigned long>& icon);

  void SetBounds(const TRect& bounds) override;
  void Show() override;
  void Invalidate() override { drawAsked_ = true; }
  // The pointer is held by the server's own grab of a press, which the release ends: let go
  // earlier, the release could go to another window and leave a move waiting for it.
  void CaptureMouse() override {}
  void ReleaseMouse() override {}
  void SetCursor(TCursor cursor) override;
  bool ApplyColourKey(TRgb colour) override;
  // Through the window manager where it offers the move (returning at once, the move going on
  // there), else by the shell itself until the button is released.
  void StartSystemMove() override;
  void Minimise() override;
  void Destroy() override;
  void LiveTextChanged(const std::string& text) override;

  std::string Caption() const override { return title_; }
  bool Alert() const override { return false; }
  std::vector<TAccessiblePart> Parts() override { return events_.AccessibleParts(); }
  TRect ScreenPlace() override;
  void Press(std::size_t index) override;

 private:
  // Draws the picture in memory and remakes the cut-out from it where it changed.
  void Draw();
  bool WindowManagerOffers(const char* atom) const;
  void MoveWithThePointer(int rootX, int rootY);

  TXDisplay* display_;
  TTextFace& face_;
  TX11Accessibility& accessibility_;
  TWindowEvents& events_;
  std::string title_;  // the caption in UTF-8
  std::string liveText_;
  bool shown_ = false;
  bool inputHeld_ = false;
  TXid handle_ = 0;
  _XGC* gc_ = nullptr;
  TXid hand_ = 0;
  TRect bounds_;
  std::optional<TRgb> keyColour_;
  TXid picture_ = 0;  // the window's picture as last drawn: the server's pixmap
  int pictureWidth_ = 0;
  int pictureHeight_ = 0;
  TShapeMask shape_;  // the cut-out in force
  bool drawAsked_ = false;
  // The button of the last press and where it went down, in the screen's pixels: the move that
  // the press starts goes with that button, from there.
  unsigned pressButton_ = 0;
  int pressRootX_ = 0;
  int pressRootY_ = 0;
  // The X server tells no double-click: the window pairs the presses itself.
  TDoubleClick doubleClick_;
};
