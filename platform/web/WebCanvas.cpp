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

namespace {

// A colour as the browser's image data has it, red, green, blue and alpha bytes in memory.
std::uint32_t ImageDataPixel(std::uint32_t pixel, std::uint32_t alpha) {
  return alpha << 24 | (pixel & 0xFF) << 16 | (pixel & 0xFF00) | (pixel >> 16 & 0xFF);
}

}  // namespace

void TWebCanvas::DrawBitmap(const TBitmap& bitmap, int x, int y) {
  if (bitmap.Empty()) return;
  const auto key = static_cast<double>(bitmap.Identity());
  if (!canvas_has_picture(key)) {
    // The key colour fully transparent, with no colour of its own to blend in when the page
    // scales the canvas. A resampled picture's edge has the coverage of its cut-out as its alpha:
    // partly covered pixels of the key colour show their fringe's colour, faintly.
    const std::vector<std::uint32_t>& pixels = bitmap.Pixels();
    const std::vector<std::uint8_t>& coverage = bitmap.Coverage();
    const bool covered = keyColour_.has_value() && !coverage.empty();
    auto fringe = bitmap.Fringe().begin();
    // Left uninitialised: every pixel is written below.
    const std::unique_ptr<std::uint32_t[]> imageData(new std::uint32_t[pixels.size()]);
    const bool keyed = keyColour_.has_value();
    const TRgb keyColour = keyColour_.value_or(0);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      const std::uint32_t pixel = pixels[i];
      const bool cut = keyed && pixel == keyColour;
      if (!covered) {
        imageData[i] = cut ? 0 : ImageDataPixel(pixel, 0xFF);
      } else if (!cut) {
        imageData[i] = ImageDataPixel(pixel, coverage[i]);
      } else {
        imageData[i] = coverage[i] == 0 || fringe == bitmap.Fringe().end()
                           ? 0
                           : ImageDataPixel(*fringe++, coverage[i]);
      }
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
