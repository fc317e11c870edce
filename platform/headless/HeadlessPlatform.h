// The shell that draws into memory: the whole program without a screen, at a density of its
// choosing. Its message loop reads key tokens and clicks each key with the pointer at the centre
// of the key's part as the window tells a screen reader, prints the display after each token (and
// the error box's text before it), and can keep a picture of the window at the end.
//
// What the shell implements (platform/README.md's table of shells):
//   [x] canvas: raster/, into memory; the window's picture as a PNG file at the end
//   [x] window description: compiled in
//   [x] colour-key cut-out: transparent in its picture; a press there reaches nothing
//   [x] error box: its text printed before the display; closed at once
//   [x] addresses: said on the error stream, not opened
//   [x] live text: printed after each key token
//   [x] density: --scale S, 1 unless given
//   [x] message loop: reads key tokens until they end
//   [x] screen readers: the parts written with --parts FILE; a key is clicked where its part is
//   [x] texts: those drawn after each token written with --texts FILE, letter by letter
// What it does not:
//   [ ] system move and minimise: there is no screen
//   [ ] double-click: every press is single
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "calc/Keys.h"
#include "platform/headless/HeadlessWindow.h"
#include "platform/raster/RasterImage.h"
#include "platform/raster/TextFace.h"
#include "ui/Platform.h"

class THeadlessPlatform : public TPlatform {
 public:
  // Tokens come from `input`, lines go to `output`, complaints to `errors`; with `pictureFile`,
  // the window's picture is written there as PNG when the tokens end, with `partsFile` its
  // accessible parts, and with `textsFile` the texts that it draws after each token
  // (TTextRecorder's lines, and an empty line after each token's). The screen has the density
  // `scale` (1 for 96 dpi).
  THeadlessPlatform(std::istream& input, std::ostream& output, std::ostream& errors,
                    TTextFace& face, std::optional<std::string> pictureFile, double scale = 1.0,
                    std::optional<std::string> partsFile = std::nullopt,
                    std::optional<std::string> textsFile = std::nullopt);

  std::unique_ptr<TNativeWindow> CreateNativeWindow(const std::string& className,
                                                    const std::string& caption,
                                                    TWindowEvents& events) override;
  TRect PrimaryScreen() const override { return TRect{0, 0, 1280, 1024}; }
  TRect VirtualDesktop() const override { return PrimaryScreen(); }
  // The box is its text, printed before the display; it is closed at once.
  void ShowErrorBox(const std::string& caption, const std::string& text) override;
  // No browser here: the address goes to the complaints, for whoever runs the shell.
  void OpenAddress(const std::string& address) override;
  std::string_view Resource(const std::string& name) override;
  // Clicks the keys of each token; gives 2 for an unknown token, as the key tool does.
  int Run() override;
  void Quit(int exitCode) override;

 private:
  // A left click at the centre of the key's part.
  void Click(Key key);
  // The window as it paints now, and one pixel of it.
  TRasterImage Picture() const;
  TRgb PixelAt(int x, int y) const;
  void WritePicture(const std::string& file);
  // One line a part, in the window's order: role, left, top, right, bottom (the client area's
  // pixels at the scale) and name, separated by tabs.
  void WriteParts(const std::string& file);

  std::istream& input_;
  std::ostream& output_;
  std::ostream& errors_;
  TTextFace& face_;
  std::optional<std::string> pictureFile_;
  std::optional<std::string> partsFile_;
  std::optional<std::string> textsFile_;
  double scale_;
  THeadlessWindow* window_ = nullptr;
  std::optional<int> exitCode_;
};
