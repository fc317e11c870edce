// A canvas on a GDI device context: bitmaps, fills, the flat-button looks (themed when the
// system's themes are on, else thin frames) and text in a font.
#pragma once

#include <windows.h>

#include "ui/Platform.h"

class TGdiCanvas : public TCanvas {
 public:
  TGdiCanvas(HDC dc, HWND window) : dc_(dc), window_(window) {}
  void SetClip(const TRect& clip) override;
  void DrawBitmap(const TBitmap& bitmap, int x, int y) override;
  void FillRect(const TRect& rect, TRgb colour) override;
  void DrawButtonLook(const TRect& rect, TButtonLook look) override;
  void DrawText(const std::string& text, const TRect& rect, const TFontSpec& font, TRgb colour,
                const TTextLayout& layout) override;

 private:
  HDC dc_;
  HWND window_;
};

// 0x00RRGGBB as the system's colour reference, 0x00BBGGRR.
COLORREF ColourReference(TRgb colour);
