// Pixels and colours as the widget layer and every shell count them: rectangles, the layout at a
// screen's scale, and the colours of the description on a screen.
#pragma once

#include <cstdint>

// A colour as 0x00RRGGBB.
using TRgb = std::uint32_t;
// A value that no colour has: where a key colour is asked for and none is cut out.
inline constexpr TRgb NoColour = 0xFF000000;

// A rectangle in pixels; Right and Bottom lie just outside it.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

// A pixel count of the layout at a screen's scale: rounded, so that a window drawn at a scale
// has the same edges wherever they are worked out.
int ScaledPixels(int pixels, double scale);
// A rectangle of the layout at a scale: each edge scaled, so that neighbours stay neighbours.
TRect ScaledRect(const TRect& rect, double scale);

// A colour of the description (0x00BBGGRR) as 0x00RRGGBB; system colours give black.
TRgb RgbOf(std::int32_t color);
