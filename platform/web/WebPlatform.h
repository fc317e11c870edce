// The platform in a browser page: the window is the page's canvas, the error box an in-page modal
// dialog, the shell a new tab, the resources compiled into the program but for the pictures for
// twice the density, which the page fetches where it draws them. The browser's loop never blocks:
// Run returns at once, and the page keeps the program alive between its events.
//
// What the shell implements (platform/README.md's table of shells):
//   [x] canvas: the browser's 2D context (WebCanvas.h)
//   [x] window description: compiled in; the pictures for twice the density fetched apart, above 1
//   [x] colour-key cut-out: painted transparent; presses there reach nothing, the pointer is gone
//   [x] system move: the page drags the canvas; returns at once
//   [x] minimise: the canvas gives way to an icon
//   [x] error box: a modal <dialog>; returns at once, the page keeps other input back until OK
//   [x] addresses: a new tab
//   [x] double-click: the window's (ui/DoubleClick), a second press within 500 ms and 2 pixels
//   [x] live text: the page's live region (aria-live)
//   [x] screen readers: an unseen button over each part; none while the error box is open
//   [x] density: devicePixelRatio times the fit to a small viewport
//   [x] message loop: returns at once; the page calls the program for each event
// What it does not:
//   [ ] a loop that blocks, or a move or minimise that the system does: a page has none
#pragma once

#include <memory>
#include <string>

#include "platform/web/WebWindow.h"
#include "ui/Platform.h"

class TWebPlatform : public TPlatform {
 public:
  // `apart` is the store GRAFIKA2X once the page has fetched it, empty until then.
  explicit TWebPlatform(const std::string& apart);

  std::unique_ptr<TNativeWindow> CreateNativeWindow(const std::string& className,
                                                    const std::string& caption,
                                                    TWindowEvents& events) override;
  // No screen of its own: the page places the window, and fits it to the viewport.
  TRect PrimaryScreen() const override { return TRect{}; }
  bool PlacesWindows() const override { return true; }
  TRect VirtualDesktop() const override { return TRect{}; }
  // The page's dialog; it returns at once, and the page keeps every other input from the program
  // until OK.
  void ShowErrorBox(const std::string& caption, const std::string& text) override;
  // A new tab, with no access back to the page.
  void OpenAddress(const std::string& address) override;
  std::string_view Resource(const std::string& name) override;
  int Run() override { return 0; }
  // The page ends the program once the event that asked for it has been handled.
  void Quit(int exitCode) override;

  // The window, while it stands.
  TWebWindow* Window() const { return window_; }

 private:
  const std::string& apart_;
  TWebWindow* window_ = nullptr;
};
