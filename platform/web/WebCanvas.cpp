// Drawing through the page: each picture is handed over once, known afterwards by its content.
#include "platform/web/WebCanvas.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/web/PageCalls.h"
#include "platform/web/PageText.h"
#include "ui/Bitmap.h"

namespace {

// A picture's key: FNV-1a over its size and pixels, 53 bits (a double holds them exactly). A
// picture loaded again (the round buttons at every hover) is the same picture to the page, and
// costs no new upload; hashing the largest, the whole window, takes well under a millisecond.
double PictureKey(const TBitmap& bitmap) {
  constexpr std::uint64_t Prime = 1099511628211u;
  std::uint64_t hash = 14695981039346656037u;
  hash = (hash ^ static_cast<std::uint32_t>(bitmap.Width())) * Prime;
  hash = (hash ^ static_cast<std::uint32_t>(bitmap.Height())) * Prime;
  for (const std::uint32_t pixel : bitmap.Pixels()) hash = (hash ^ pixel) * Prime;
  return static_cast<double>(hash >> 11);
}

}  // namespace

TWebCanvas::TWebCanvas(std::optional<TRgb> keyColour) : keyColour_(keyColour) { canvas_begin(); }

TWebCanvas::~TWebCanvas() { canvas_end(); }

void TWebCanvas::SetClip(const TRect& clip) {
  canvas_clip(clip.Left, clip.Top, clip.Right, clip.Bottom);
}

void TWebCanvas::DrawBitmap(const TBitmap& bitmap, int x, int y) {
  if (bitmap.Empty()) return;
  const double key = PictureKey(bitmap);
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

void TWebCanvas::DrawText(const std::string& text, int x, int y, const TFontSpec& font,
                          TRgb colour) {
  canvas_text(PageText(text).c_str(), x, y, font.Name.c_str(), font.Height, font.Bold, colour);
}

int TWebCanvas::TextWidth(const std::string& text, const TFontSpec& font) {
  return canvas_text_width(PageText(text).c_str(), font.Name.c_str(), font.Height, font.Bold);
}

int TWebCanvas::LineHeight(const TFontSpec& font) {
  return canvas_line_height(font.Name.c_str(), font.Height, font.Bold);
}
