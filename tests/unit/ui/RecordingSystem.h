// The system as the widget layer's tests see it: one screen of a chosen density, a window that
// tells its form that density as it is made and writes down what the form asks of it, and a canvas
// that draws nothing but measures text as a fixed-width font would.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ui/Canvas.h"
#include "ui/Platform.h"

// What the form asked of its window: "bounds L T R B" and "repaint", in order; and, apart, each
// live text it was told.
struct TRecorded {
  std::vector<std::string> steps;
  std::vector<std::string> liveTexts;
};

class TRecordingWindow : public TNativeWindow {
 public:
  TRecordingWindow(TRecorded& recorded, TWindowEvents& events, double scale) : recorded_(recorded) {
    events.ScaleChanged(scale);
  }
  void SetBounds(const TRect& r) override {
    std::ostringstream step;
    step << "bounds " << r.Left << ' ' << r.Top << ' ' << r.Right << ' ' << r.Bottom;
    recorded_.steps.push_back(step.str());
  }
  void Invalidate() override { recorded_.steps.push_back("repaint"); }
  void Show() override {}
  void CaptureMouse() override {}
  void ReleaseMouse() override {}
  void SetCursor(TCursor) override {}
  bool ApplyColourKey(TRgb) override { return true; }
  void StartSystemMove() override {}
  void Minimise() override {}
  void Destroy() override {}
  void LiveTextChanged(const std::string& text) override { recorded_.liveTexts.push_back(text); }

 private:
  TRecorded& recorded_;
};

// One screen of 1920 × 1080 at the density `scale`; it places the windows itself where asked to.
class TRecordingPlatform : public TPlatform {
 public:
  explicit TRecordingPlatform(double scale = 1.0, bool placesWindows = false)
      : scale_(scale), placesWindows_(placesWindows) {}
  TRecorded recorded;
  std::unique_ptr<TNativeWindow> CreateNativeWindow(const std::string&, const std::string&,
                                                    TWindowEvents& events) override {
    return std::make_unique<TRecordingWindow>(recorded, events, scale_);
  }
  TRect PrimaryScreen() const override { return TRect{0, 0, 1920, 1080}; }
  bool PlacesWindows() const override { return placesWindows_; }
  TRect VirtualDesktop() const override { return PrimaryScreen(); }
  void ShowErrorBox(const std::string&, const std::string&) override {}
  void OpenAddress(const std::string&) override {}
  std::string_view Resource(const std::string&) override { return {}; }
  int Run() override { return 0; }
  void Quit(int) override {}

 private:
  double scale_;
  bool placesWindows_;
};

// Draws nothing; every character is 8 pixels wide and a line 16 high.
class TBlankCanvas : public TCanvas {
 public:
  void SetClip(const TRect&) override {}
  void DrawBitmap(const TBitmap&, int, int) override {}
  void FillRect(const TRect&, TRgb) override {}
  void DrawText(const std::string&, int, int, const TFontSpec&, TRgb) override {}
  int TextWidth(const std::string& text, const TFontSpec&) override {
    return 8 * static_cast<int>(text.size());
  }
  int LineHeight(const TFontSpec&) override { return 16; }
};
