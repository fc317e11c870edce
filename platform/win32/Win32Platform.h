// The platform on Windows: native windows painted with GDI through an off-screen buffer, the
// system's error box, shell, resources and message loop.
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
  // The density of the screen that the window made last is on.
  double Scale() const override;
  TRect VirtualDesktop() const override;
  void ShowErrorBox(const std::string& caption, const std::string& text) override;
  void OpenAddress(const std::string& address) override;
  std::string Resource(const std::string& name) override;
  int Run() override;
  void Quit(int exitCode) override;

 private:
  HWND lastWindow_ = nullptr;  // the window made last, for the density of its screen
};
