// What the window does for Microsoft Active Accessibility: it answers WM_GETOBJECT for its client
// area with its accessible object, made when first asked for, and tells the system when its live
// region (the calculator's display) changes.
#pragma once

#include <windows.h>

#include <string>

#include "platform/win32/AccessibleWindow.h"
#include "ui/Platform.h"

class TClientAccessibility {
 public:
  TClientAccessibility(HWND window, TWindowEvents& events, const std::string& name,
                       UINT pressMessage);
  // The object is disconnected: a screen reader that still holds it hears that it has gone.
  ~TClientAccessibility();
  TClientAccessibility(const TClientAccessibility&) = delete;
  TClientAccessibility& operator=(const TClientAccessibility&) = delete;

  // The answer to WM_GETOBJECT: the accessible object for OBJID_CLIENT, else 0 (the system's).
  LRESULT Answer(WPARAM flags, LPARAM objectId);
  // The live region says `text` (UTF-8) now: kept for the accessible object, which names its part
  // by it; the name of that part changed, and a live region did.
  void LiveTextChanged(const std::string& text);

 private:
  // Asks the system's annotation service to mark the live region's part as a polite live region,
  // for the clients that read it through UI Automation.
  void MarkLiveRegion(LONG childId);
  // The child id of the live region's part, or 0 where there is none yet.
  LONG LiveChild();

  HWND window_;
  TWindowEvents& events_;
  std::string name_;
  UINT pressMessage_;
  TAccessibleWindow* object_ = nullptr;
  bool comStarted_ = false;
  LONG liveChild_ = 0;
  std::string liveText_;
};
