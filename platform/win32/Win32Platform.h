// The platform on Windows: native windows painted with GDI through an off-screen buffer, the
// system's error box, shell, resources and message loop.
//
// What the shell implements (platform/README.md's table of shells):
//   [x] canvas: GDI (GdiCanvas.h), the flat buttons' looks themed as the system draws them
//   [x] window description and the pictures for twice the density: the program file's resources
//   [x] colour-key cut-out: a layered window with a colour key; the system takes no input there
//   [x] system move: WM_SYSCOMMAND 0xF012, returning when the move has ended
//   [x] minimise: the taskbar button
//   [x] error box: MessageBox, modal, returning at OK
//   [x] addresses: ShellExecuteA, shell32 loaded at the first click
//   [x] double-click: the system's (CS_DBLCLKS)
//   [x] live text: the display's EVENT_OBJECT_NAMECHANGE and EVENT_OBJECT_LIVEREGIONCHANGED
//   [x] screen readers: Microsoft Active Accessibility (AccessibleWindow.h)
//   [x] density: per monitor, the window's dpi over 96, and WM_DPICHANGED
//   [x] message loop: blocks until the window closes
// What it does not:
//   [ ] UI Automation of its own: screen readers reach it through Active Accessibility
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "ui/Platform.h"

class TWin32Platform : public TPlatform {
 public:
  // No DLL loaded by name comes from anywhere but the system folder from now on.
  void Initialize() override;
  std::unique_ptr<TNativeWindow> CreateNativeWindow(const std::string& className,
                                                    const std::string& caption,
                                                    TWindowEvents& events) override;
  TRect PrimaryScreen() const override;
  TRect VirtualDesktop() const override;
  void ShowErrorBox(const std::string& caption, const std::string& text) override;
  void OpenAddress(const std::string& address) override;
  std::string_view Resource(const std::string& name) override;
  int Run() override;
  void Quit(int exitCode) override;

 private:
  // The window it made: the error box's owner where no window of the program is active.
  HWND boxOwner_ = nullptr;
};
