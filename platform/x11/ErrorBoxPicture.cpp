// The error box's layout and picture.
#include "platform/x11/ErrorBoxPicture.h"

#include <algorithm>
#include <cmath>

#include "platform/raster/RasterCanvas.h"

namespace {

const TFontSpec BoxFont{"Tahoma", 13, false, 1};
constexpr TRgb Face = 0xF0F0F0;
constexpr TRgb Paper = 0xFFFFFF;
constexpr TRgb Ink = 0x000000;
constexpr TRgb StopRed = 0xD7261E;
constexpr TRgb Frame = 0x6D6D6D;
constexpr int Margin = 20;
constexpr int Sign = 32;
constexpr int ButtonWidth = 76;
constexpr int ButtonHeight = 25;
constexpr int ButtonStrip = 45;

// A red disc with a white cross, as the system's stop icon.
void DrawStopSign(TRasterImage& picture, int left, int top) {
  const double centre = (Sign - 1) / 2.0;
  for (int y = 0; y < Sign; ++y) {
    for (int x = 0; x < Sign; ++x) {
      const double dx = x - centre, dy = y - centre;
      if (dx * dx + dy * dy > centre * centre) continue;
      const bool cross = std::abs(std::abs(dx) - std::abs(dy)) < 2.5 && std::abs(dx) < 7;
      picture.At(left + x, top + y) = cross ? Paper : StopRed;
    }
  }
}

}  // namespace

TErrorBoxPicture DrawErrorBox(TTextFace& face, const std::string& text) {
  const int lineHeight = face.LineHeight(BoxFont);
  const int width = std::max(280, Margin + Sign + 12 + face.Width(text, BoxFont) + Margin);
  const int message = Margin + std::max(Sign, lineHeight) + 14;
  const int height = message + ButtonStrip;
  const int buttonLeft = width - 12 - ButtonWidth;
  const int buttonTop = message + (ButtonStrip - ButtonHeight) / 2;
  const int textLeft = Margin + Sign + 12;
  const int textTop = Margin + (Sign - lineHeight) / 2;
  TErrorBoxPicture box{
      TRasterImage(width, height),
      TRect{textLeft, textTop, textLeft + face.Width(text, BoxFont), textTop + lineHeight},
      TRect{buttonLeft, buttonTop, buttonLeft + ButtonWidth, buttonTop + ButtonHeight}};

  TRasterCanvas canvas(box.Picture, face);
  const TRect whole{0, 0, width, height};
  canvas.SetClip(whole);
  canvas.FillRect(whole, Face);
  canvas.FillRect(TRect{0, 0, width, height - ButtonStrip}, Paper);
  canvas.DrawText(text, textLeft, textTop, BoxFont, Ink);
  const TRect& button = box.Button;
  canvas.FillRect(button, Frame);
  canvas.FillRect(TRect{button.Left + 1, button.Top + 1, button.Right - 1, button.Bottom - 1},
                  Face);
  canvas.DrawText("OK", button.Left + (ButtonWidth - face.Width("OK", BoxFont)) / 2,
                  button.Top + (ButtonHeight - lineHeight) / 2, BoxFont, Ink);
  DrawStopSign(box.Picture, Margin, Margin);
  return box;
}
