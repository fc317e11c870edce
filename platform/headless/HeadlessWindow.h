// The native window of the shell that draws into memory: it keeps its place, its colour key and
// its live text (the display) and tells the form what the shell's pointer does; it paints only
// when asked for a picture.
#pragma once

#include <string>

#include "ui/Platform.h"

class THeadlessWindow : public TNativeWindow {
 public:
  // On a screen of density `scale`, which it tells the form as it is made.
  THeadlessWindow(TWindowEvents& events, double scale) : events_(events) {
    events_.ScaleChanged(scale);
  }
  void SetBounds(const TRect& bounds) override { bounds_ = bounds; }
  // Where the window is: the picture's size.
  TRect Bounds() const { return bounds_; }
  void Show() override {}
  void Invalidate() override {}
  void CaptureMouse() override {}
  void ReleaseMouse() override {}
  void SetCursor(TCursor) override {}
  bool ApplyColourKey(TRgb colour) override {
    colourKeyed_ = true;
    colourKey_ = colour;
    return true;
  }
  // Nothing moves a window that is not on any screen.
  void StartSystemMove() override {}
  void Minimise() override {}
  void Destroy() override { destroyed_ = true; }
  void LiveTextChanged(const std::string& text) override { liveText_ = text; }

  TWindowEvents& Events() const { return events_; }
  bool ColourKeyed() const { return colourKeyed_; }
  TRgb ColourKey() const { return colourKey_; }
  bool Destroyed() const { return destroyed_; }
  // The display, as the window was last told it: UTF-8.
  const std::string& LiveText() const { return liveText_; }

 private:
  TWindowEvents& events_;
  TRect bounds_;
  bool colourKeyed_ = false;
  TRgb colourKey_ = 0;
  bool destroyed_ = false;
  std::string liveText_;
};
