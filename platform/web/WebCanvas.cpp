// Drawing through the page: each picture is handed over once, known afterwards by the identity it
// carries. A picture loaded again (the round buttons at every hover) is the same picture to the
// page, and costs no new upload.
#include "platform/web/WebCanvas.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "core/CodePage1250.h"
#include "platform/web/LetterFigures.h"
#include "platform/web/PageCalls.h"
#include "ui/Bitmap.h"

TWebCanvas::TWebCanvas(std::optional<TRgb> keyColour) : keyColour_(keyColour) { canvas_begin(); }

TWebCanvas::~TWebCanvas() { canvas_end(); }

void TWebCanvas::SetClip(const TRect& clip) {
  canvas_clip(clip.Left, clip.Top, clip.Right, clip.Bottom);
}

void TWebCanvas::DrawBitmap(const TBitmap& bitmap, int x, int y) {
  if (bitmap.Empty()) return;
  const auto key = static_cast<double>(bitmap.Identity());
  if (!canvas_has_picture(key)) {
    // The browser's image data: red, green, blue and alpha bytes; the key colour fully
    // transparent, with no colour of its own to blend in when the page scales the canvas.
    const std::vector<std::uint32_t>& pixels = bitmap.Pixels();
    // Left uninitialised: every pixel is written below.
    const std::unique_ptr<std::uint32_t[]> imageData(new std::uint32_t[pixels.size()]);
    const bool keyed = keyColour_.has_value();
    const TRgb keyColour = keyColour_.value_or(0);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      const std::uint32_t pixel = pixels[i];
      imageData[i] = keyed && pixel == keyColour ? 0
                                                 : 0xFF000000u | (pixel & 0xFF) << 16 |
                                                       (pixel & 0xFF00) | (pixel >> 16 & 0xFF);
    }
    canvas_keep_picture(key, imageData.get(), bitmap.Width(), bitmap.Height());
  }
  canvas_draw_picture(key, x, y);
}

void TWebCanvas::FillRect(const TRect& rect, TRgb colour) {
  if (keyColour_ && colour == *keyColour_) {
    canvas_clear(rect.Left, rect.Top, rect.Right, rect.Bottom);
  } else {
    canvas_fill(rect.Left, rect.Top, rect.Right, rect.Bottom, colour);
  }
}

// Each letter where the font's figures put it: the browser's own advances and rounding play no
// part.
void TWebCanvas::DrawText(const std::string& text, int x, int y, const TFontSpec& font,
                          TRgb colour) {
  const std::vector<int> places = LetterPlaces(text, x, font);
  canvas_text(Utf8Of1250(text).c_str(), places.data(), static_cast<int>(places.size()),
              y + LetterAscent(font), font.Height, font.Bold, colour);
}

int TWebCanvas::TextWidth(const std::string& text, const TFontSpec& font) {
  return LetterTextWidth(text, font);
}

int TWebCanvas::LineHeight(const TFontSpec& font) { return LetterLineHeight(font); }
