// A test double of the platform: it records what the window asks of the system, paints into a
// picture in memory, records the texts drawn, and lets a test move, press and release the mouse.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Canvas.h"
#include "ui/Geometry.h"
#include "ui/Platform.h"

// A picture in memory that the form paints into; key-colour pixels stay as painted. Its font has
// fixed metrics near the display font's on Windows: every character 15 pixels wide, lines 25 high,
// at the scale that it is painted at (scaled as the layout is).
class FakeCanvas : public TCanvas {
 public:
  FakeCanvas(int width, int height, double scale = 1.0)
      : width_(width),
        height_(height),
        pixels_(width * height, 0),
        characterWidth_(ScaledPixels(15, scale)),
        lineHeight_(ScaledPixels(25, scale)) {}
  void SetClip(const TRect& clip) override { clip_ = clip; }
  void DrawBitmap(const TBitmap& bitmap, int x, int y) override;
  void FillRect(const TRect& rect, TRgb colour) override;
  void DrawButtonLook(const TRect& rect, TButtonLook look) override;
  void DrawText(const std::string& text, int x, int y, const TFontSpec& font, TRgb colour) override;
  int TextWidth(const std::string& text, const TFontSpec&) override {
    return characterWidth_ * static_cast<int>(text.size());
  }
  int LineHeight(const TFontSpec&) override { return lineHeight_; }

  TRgb Pixel(int x, int y) const { return pixels_[y * width_ + x]; }
  // A line of text drawn, with the top-left corner of its cell.
  struct Text {
    std::string text;
    int x;
    int y;
    TFontSpec font;
    TRgb colour;
  };
  std::vector<Text> texts;
  std::vector<std::pair<TRect, TButtonLook>> looks;

 private:
  void Put(int x, int y, TRgb colour);
  int width_;
  int height_;
  std::vector<TRgb> pixels_;
  int characterWidth_;
  int lineHeight_;
  TRect clip_;
};

struct FakeWindowLog {
  std::string className;
  std::string caption;
  TRect bounds;
  bool shown = false;
  bool destroyed = false;
  int captures = 0;
  int releases = 0;
  int moves = 0;
  int minimised = 0;
  TRgb colourKey = 0;
  TCursor cursor = TCursor::crDefault;
  std::vector<std::string> liveTexts;  // what the live region was told, in order
};

class FakeWindow : public TNativeWindow {
 public:
  // Made on a screen of density `scale`, which it tells the form at once, as a shell's window does.
  FakeWindow(FakeWindowLog& log, TWindowEvents& events, double scale) : log_(log) {
    events.ScaleChanged(scale);
  }
  void SetBounds(const TRect& bounds) override { log_.bounds = bounds; }
  void Show() override { log_.shown = true; }
  void Invalidate() override {}
  void CaptureMouse() override { ++log_.captures; }
  void ReleaseMouse() override { ++log_.releases; }
  void SetCursor(TCursor cursor) override { log_.cursor = cursor; }
  bool ApplyColourKey(TRgb colour) override {
    log_.colourKey = colour;
    return true;
  }
  void StartSystemMove() override { ++log_.moves; }
  void Minimise() override { ++log_.minimised; }
  void Destroy() override { log_.destroyed = true; }
  void LiveTextChanged(const std::string& text) override { log_.liveTexts.push_back(text); }

 private:
  FakeWindowLog& log_;
};

// The bytes of a file; empty when it cannot be read.
std::string FileBytes(const std::string& path);

class FakePlatform : public TPlatform {
 public:
  std::unique_ptr<TNativeWindow> CreateNativeWindow(const std::string& className,
                                                    const std::string& caption,
                                                    TWindowEvents& events) override;
  TRect PrimaryScreen() const override { return primaryScreen; }
  TRect VirtualDesktop() const override { return virtualDesktop; }
  void ShowErrorBox(const std::string& caption, const std::string& text) override {
    errorBoxes.push_back(caption + ": " + text);
  }
  void OpenAddress(const std::string& address) override { opened.push_back(address); }
  std::string_view Resource(const std::string& name) override;
  int Run() override { return exitCode; }
  void Quit(int code) override {
    exitCode = code;
    quit = true;
  }

  double scale = 1.0;  // the density of the screen that the window is made on, which it tells
  // In screen pixels: the primary screen, its top-left corner at 0,0, and the virtual desktop, the
  // rectangle around every screen, whose left and top edges are negative for a screen to the left
  // of or above the primary one.
  TRect primaryScreen{0, 0, 1920, 1080};
  TRect virtualDesktop{0, 0, 1920, 1080};
  // Where the resources come from, as the programs carry them: the window description, and the
  // pictures for twice the density apart from it (none where this is empty).
  std::string descriptionFile = PROGRAM_DESCRIPTION "/TZyrafkowo.bin";
  // The window description's bytes when a test gives its own (a damaged one), else empty.
  std::string description;
  std::string apartFile = PROGRAM_DESCRIPTION "/grafika-2x.bin";
  FakeWindowLog window;
  // Called as the form asks for its window, before the window tells it the density, where set.
  std::function<void()> onWindowAskedFor;
  TWindowEvents* events = nullptr;
  std::vector<std::string> errorBoxes;
  std::vector<std::string> opened;
  int exitCode = -1;
  bool quit = false;

 private:
  std::map<std::string, std::string> read_;  // each resource's bytes as last read from its file
};
