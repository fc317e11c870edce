// What the X11 shell and its plug-in for screen readers (ATK and its bridge to AT-SPI) tell each
// other. The plug-in is loaded only when assistive technology is on, so that a program that no
// reader listens to loads none of their libraries.
#pragma once

#include <poll.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "ui/Platform.h"

// A window of the program as a screen reader finds it: the main window or the error box.
class TAccessibleFrame {
 public:
  virtual ~TAccessibleFrame() = default;
  // In UTF-8.
  virtual std::string Caption() const = 0;
  // An error box, which readers present with its message as it opens; else the program's window.
  virtual bool Alert() const = 0;
  // Always the same parts, in the same order; their bounds in the client area's pixels.
  virtual std::vector<TAccessiblePart> Parts() = 0;
  // The client area's place on the screen.
  virtual TRect ScreenPlace() = 0;
  // Presses a part as a click on it would. The shell's loop calls it, after the reader's call
  // has been answered.
  virtual void Press(std::size_t index) = 0;
};

// A part that a reader asked to press.
using TAccessiblePress = std::pair<TAccessibleFrame*, std::size_t>;

class TAccessibilityBridge {
 public:
  virtual ~TAccessibilityBridge() = default;
  // A window shown, its live region saying `liveText` (UTF-8), or gone: it is no longer asked
  // anything then, and its presses still waiting are dropped.
  virtual void FrameOpened(TAccessibleFrame& frame, const std::string& liveText) = 0;
  virtual void FrameClosed(TAccessibleFrame& frame) = 0;
  // The window has the keyboard's focus, or no longer.
  virtual void FrameActivated(TAccessibleFrame& frame, bool active) = 0;
  // The text of the window's live region (its part marked Live) is now `text`, in UTF-8.
  virtual void LiveTextChanged(TAccessibleFrame& frame, const std::string& text) = 0;
  // The loop's share of the bridge's work: descriptors to wait on beside the display's and the
  // longest wait in milliseconds (-1 for none), then what the wait found on them.
  virtual void Prepare(std::vector<pollfd>& descriptors, int& timeout) = 0;
  virtual void Dispatch(const std::vector<pollfd>& descriptors) = 0;
  // The presses asked for since the last call, in order.
  virtual std::vector<TAccessiblePress> TakePresses() = 0;
};

// The plug-in's one entry point, by this name; null where the bridge cannot start (no bus).
extern "C" TAccessibilityBridge* RachmistrzykAccessibilityBridge();
