// The native window in the page: the <canvas> element, which the page places and moves itself and
// sizes, shows and hides as it is told, and whose pointer events become the form's.
#pragma once

#include <optional>
#include <string>

#include "ui/DoubleClick.h"
#include "ui/Platform.h"

class TWebWindow : public TNativeWindow {
 public:
  // Tells the form the page's density as it is made.
  explicit TWebWindow(TWindowEvents& events);
  ~TWebWindow() override;
  TWebWindow(const TWebWindow&) = delete;
  TWebWindow& operator=(const TWebWindow&) = delete;

  // The page places the canvas, as a window manager places a window: only the size is taken.
  void SetBounds(const TRect& bounds) override;
  void Show() override;
  void Invalidate() override;
  // The page holds the pointer for the canvas from a press to its release whatever the program
  // asks, so that a release outside reaches the program as on Windows: nothing to do here.
  void CaptureMouse() override {}
  void ReleaseMouse() override {}
  void SetCursor(TCursor cursor) override;
  // The canvas is transparent where the key colour is drawn: the page shows through, and takes
  // the pointer there.
  bool ApplyColourKey(TRgb colour) override;
  // The page moves the canvas with the pointer until its release; this returns at once.
  void StartSystemMove() override;
  void Minimise() override;
  void Destroy() override;
  // The page's live region (aria-live) says the text.
  void LiveTextChanged(const std::string& text) override;

  // A press in the canvas's pixels at `time`, in milliseconds on the page's clock: the browser
  // tells no double-click in a form that matches Windows', so the window pairs the presses itself.
  void PointerDown(TMouseButton button, int x, int y, double time);
  // Paints the whole window onto the canvas.
  void Paint();
  // Makes part of what the next paint needs: true once it needs nothing more.
  bool PreparePaint();
  // The page draws at another density now: the form is told it.
  void DensityChanged();
  TWindowEvents& Events() const { return events_; }
  bool Destroyed() const { return destroyed_; }

 private:
  TWindowEvents& events_;
  std::optional<TRgb> keyColour_;
  bool destroyed_ = false;
  TDoubleClick doubleClick_;
};
