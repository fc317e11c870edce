// The system's services on the X11 desktop: the window, the screen, the error box of the shell's
// own, xdg-open for addresses, the description compiled in, and the loop.
//
// What the shell implements (platform/README.md's table of shells):
//   [x] canvas: raster/, band by band into a pixmap of the server's, the window's background, which
//       the server paints again at each exposure without the program
//   [x] window description: compiled in
//   [x] colour-key cut-out: a 1-bit bounding shape (SHAPE), remade only when it changes
//   [x] system move: _NET_WM_MOVERESIZE where the window manager offers it, else its own
//   [x] minimise: XIconifyWindow
//   [x] error box: a modal window of its own, drawn by the raster canvas (X11ErrorBox.h)
//   [x] addresses: xdg-open, the address its one argument, with no shell between
//   [x] double-click: the window's (ui/DoubleClick), a second press within 500 ms and 2 pixels
//   [x] density: Xft.dpi over 96, 1 where it is not set, told by the window (ScreenDensity.h)
//   [x] message loop: blocks until the window closes, turning the screen readers' work meanwhile
//   [x] live text and screen readers: AT-SPI through ATK's bridge, in a plug-in loaded once the
//       session bus says that assistive technology is on (X11Accessibility.h)
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/raster/TextFace.h"
#include "platform/x11/X11Window.h"
#include "ui/Platform.h"

class TX11Platform : public TPlatform {
 public:
  // Opens the display that DISPLAY names; raises std::runtime_error where it cannot.
  explicit TX11Platform(TTextFace& face);
  ~TX11Platform() override;
  TX11Platform(const TX11Platform&) = delete;
  TX11Platform& operator=(const TX11Platform&) = delete;

  std::unique_ptr<TNativeWindow> CreateNativeWindow(const std::string& className,
                                                    const std::string& caption,
                                                    TWindowEvents& events) override;
  TRect PrimaryScreen() const override;
  TRect VirtualDesktop() const override { return PrimaryScreen(); }
  // Modal: returns at OK; meanwhile the main window is painted but takes no input, nor a close
  // request.
  void ShowErrorBox(const std::string& caption, const std::string& text) override;
  // xdg-open, given the address as its one argument, with no shell between.
  void OpenAddress(const std::string& address) override;
  std::string_view Resource(const std::string& name) override;
  int Run() override;
  void Quit(int exitCode) override { exitCode_ = exitCode; }

 private:
  TXDisplay* display_;
  TTextFace& face_;
  TX11Accessibility accessibility_;
  TX11Window* window_ = nullptr;
  std::optional<int> exitCode_;
};
