// The shell's side of screen readers: it hears whether assistive technology is on and loads the
// plug-in for them only then, tells it the windows, and shares the loops' waits with it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/x11/AccessibilityBridge.h"
#include "platform/x11/AccessibilityStatus.h"

struct _XDisplay;
union _XEvent;

class TX11Accessibility {
 public:
  TX11Accessibility();
  ~TX11Accessibility();
  TX11Accessibility(const TX11Accessibility&) = delete;
  TX11Accessibility& operator=(const TX11Accessibility&) = delete;

  // What the windows tell their readers; kept until a reader comes.
  void FrameOpened(TAccessibleFrame& frame, const std::string& liveText);
  void FrameClosed(TAccessibleFrame& frame);
  void FrameActivated(TAccessibleFrame& frame, bool active);
  void LiveTextChanged(TAccessibleFrame& frame, const std::string& text);

  // Takes the display's next event into `event`, doing the readers' work while there is none;
  // false when that work pressed a part instead, so that the loop sees whether to go on.
  bool NextEvent(_XDisplay* display, _XEvent& event);

 private:
  // Loads the plug-in and shows it the windows open; once, when the status first says on.
  void Load();
  bool RunPresses();

  struct TOpenFrame {
    TAccessibleFrame* Frame;
    std::string LiveText;
    bool Active;
  };
  TAccessibilityStatus status_;
  bool loadTried_ = false;
  std::unique_ptr<TAccessibilityBridge> bridge_;
  std::vector<TOpenFrame> frames_;
};
