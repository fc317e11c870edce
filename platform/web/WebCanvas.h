// A canvas on the page's <canvas> element, drawn through the browser's own 2D context: pictures
// kept by the page once and drawn from there, fills (the flat buttons' plain frames among them),
// and text in the page's own font, measured and placed letter by letter from the font's figures.
// The key colour is drawn transparent, so no pixel of it ever shows on the page.
#pragma once

#include <optional>

#include "ui/Canvas.h"

class TWebCanvas : public TCanvas {
 public:
  // `keyColour`: the window's colour key, when it has one.
  explicit TWebCanvas(std::optional<TRgb> keyColour);
  ~TWebCanvas() override;
  TWebCanvas(const TWebCanvas&) = delete;
  TWebCanvas& operator=(const TWebCanvas&) = delete;

  void SetClip(const TRect& clip) override;
  void DrawBitmap(const TBitmap& bitmap, int x, int y) override;
  void FillRect(const TRect& rect, TRgb colour) override;
  void DrawText(const std::string& text, int x, int y, const TFontSpec& font, TRgb colour) override;
  int TextWidth(const std::string& text, const TFontSpec& font) override;
  int LineHeight(const TFontSpec& font) override;

 private:
  std::optional<TRgb> keyColour_;
};
