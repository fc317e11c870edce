// A native window on Windows: a popup without frame, caption or system menu, layered for the
// colour key, with its own taskbar button; its messages become the form's events.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "platform/win32/ClientAccessibility.h"
#include "ui/Platform.h"

// The dots per inch of the screen that the window is on: the window's own where the system tells
// it (Windows 10 1607 on), else the screen's.
int WindowDpi(HWND window);

class TWin32Window : public TNativeWindow {
 public:
  TWin32Window(const std::string& className, const std::string& caption, TWindowEvents& events);
  ~TWin32Window() override;

  HWND Handle() const { return handle_; }

  void SetBounds(const TRect& bounds) override;
  void Show() override;
  void Invalidate() override;
  void CaptureMouse() override;
  void ReleaseMouse() override;
  void SetCursor(TCursor cursor) override;
  bool ApplyColourKey(TRgb colour) override;
  void StartSystemMove() override;
  void Minimise() override;
  void Destroy() override;
  // Kept by the window's accessibility, which tells screen readers of it.
  void LiveTextChanged(const std::string& text) override;

 private:
  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void Paint();

  HWND handle_ = nullptr;
  TWindowEvents& events_;
  TCursor cursor_ = TCursor::crDefault;
  bool trackingLeave_ = false;
  std::unique_ptr<TClientAccessibility> accessibility_;
};
