// A canvas on a GDI device context: bitmaps, fills, the flat-button looks (themed where the
// system's theme leaves the key showing, else thin frames) and lines of text in a font.
#pragma once

#include <windows.h>

#include "ui/Canvas.h"

class TGdiCanvas : public TCanvas {
 public:
  TGdiCanvas(HDC dc, HWND window) : dc_(dc), window_(window) {}
  ~TGdiCanvas() override;
  TGdiCanvas(const TGdiCanvas&) = delete;
  TGdiCanvas& operator=(const TGdiCanvas&) = delete;

  void SetClip(const TRect& clip) override;
  void DrawBitmap(const TBitmap& bitmap, int x, int y) override;
  void FillRect(const TRect& rect, TRgb colour) override;
  void DrawButtonLook(const TRect& rect, TButtonLook look) override;
  void DrawText(const std::string& text, int x, int y, const TFontSpec& font, TRgb colour) override;
  int TextWidth(const std::string& text, const TFontSpec& font) override;
  int LineHeight(const TFontSpec& font) override;

 private:
  // Selects the font into the context, made once for as long as the same font is asked for.
  void UseFont(const TFontSpec& font);

  HDC dc_;
  HWND window_;
  HFONT font_ = nullptr;
  HGDIOBJ previousFont_ = nullptr;
  TFontSpec fontSpec_;
};

// 0x00RRGGBB as the system's colour reference, 0x00BBGGRR.
COLORREF ColourReference(TRgb colour);
