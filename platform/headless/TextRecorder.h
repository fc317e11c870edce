// A canvas that draws nothing and writes down the texts that a paint draws: each line of text with
// where each of its letters stands, as FreeType's pen places them, so that another shell's lines
// can be compared with these.
#pragma once

#include <ostream>
#include <string>

#include "platform/raster/TextFace.h"
#include "ui/Canvas.h"

class TTextRecorder : public TCanvas {
 public:
  // Measures with `face`; writes to `out` one line a text drawn: its text in UTF-8, the baseline,
  // the font's height, 1 for bold else 0, the colour (0x00RRGGBB, in decimal) and each letter's
  // place (its left edge plus the width of the text before it), separated by tabs and the places
  // by commas.
  TTextRecorder(TTextFace& face, std::ostream& out) : face_(face), out_(out) {}

  void SetClip(const TRect&) override {}
  void DrawBitmap(const TBitmap&, int, int) override {}
  void FillRect(const TRect&, TRgb) override {}
  void DrawText(const std::string& text, int x, int y, const TFontSpec& font, TRgb colour) override;
  int TextWidth(const std::string& text, const TFontSpec& font) override {
    return face_.Width(text, font);
  }
  int LineHeight(const TFontSpec& font) override { return face_.LineHeight(font); }

 private:
  TTextFace& face_;
  std::ostream& out_;
};
