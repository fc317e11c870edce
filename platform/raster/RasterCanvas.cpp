// Painting into memory, every pixel checked against the clip and the picture's edges.
#include "platform/raster/RasterCanvas.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ui/Bitmap.h"

namespace {

std::uint32_t Channel(TRgb colour, int shift) { return colour >> shift & 0xFF; }

// `over` laid on `under` with `coverage` of 255.
TRgb Blend(TRgb under, TRgb over, std::uint8_t coverage) {
  TRgb blended = 0;
  for (const int shift : {0, 8, 16}) {
    const std::uint32_t mixed =
        (Channel(over, shift) * coverage + Channel(under, shift) * (255u - coverage) + 127) / 255;
    blended |= mixed << shift;
  }
  return blended;
}

}  // namespace

TRasterCanvas::TRasterCanvas(TRasterImage& image, TTextFace& face)
    : TRasterCanvas(image, face, TRect{0, 0, image.Width, image.Height}) {}

TRasterCanvas::TRasterCanvas(TRasterImage& image, TTextFace& face, const TRect& area)
    : image_(image), face_(face), area_(area), clip_(area) {}

TRasterCanvas::TRasterCanvas(TRasterImage& band, TTextFace& face, int top)
    : image_(band),
      face_(face),
      top_(top),
      area_{0, top, band.Width, top + band.Height},
      clip_(area_) {}

void TRasterCanvas::SetClip(const TRect& clip) { clip_ = clip; }

bool TRasterCanvas::Reaches(const TRect& rect) const {
  return std::max({rect.Left, area_.Left, 0}) < std::min({rect.Right, area_.Right, image_.Width}) &&
         std::max({rect.Top, area_.Top, top_}) <
             std::min({rect.Bottom, area_.Bottom, top_ + image_.Height});
}

TRect TRasterCanvas::Reach() const {
  return TRect{std::max({clip_.Left, area_.Left, 0}), std::max({clip_.Top, area_.Top, top_}),
               std::min({clip_.Right, area_.Right, image_.Width}),
               std::min({clip_.Bottom, area_.Bottom, top_ + image_.Height})};
}

// A row at a time: the whole window's picture is painted at every change.
void TRasterCanvas::DrawBitmap(const TBitmap& bitmap, int x, int y) {
  const TRect reach = Reach();
  const int left = std::max(0, reach.Left - x);
  const int right = std::min(bitmap.Width(), reach.Right - x);
  if (left >= right) return;
  const std::vector<std::uint32_t>& pixels = bitmap.Pixels();
  for (int row = std::max(0, reach.Top - y); row < std::min(bitmap.Height(), reach.Bottom - y);
       ++row) {
    const auto from = pixels.begin() + static_cast<std::ptrdiff_t>(row) * bitmap.Width();
    std::copy(from + left, from + right, &image_.At(x + left, y + row - top_));
  }
}

void TRasterCanvas::FillRect(const TRect& rect, TRgb colour) {
  const TRect reach = Reach();
  const int left = std::max(rect.Left, reach.Left);
  const int right = std::min(rect.Right, reach.Right);
  if (left >= right) return;
  for (int y = std::max(rect.Top, reach.Top); y < std::min(rect.Bottom, reach.Bottom); ++y) {
    TRgb* row = &image_.At(left, y - top_);
    std::fill(row, row + (right - left), colour);
  }
}

// A thin frame: light above and on the left when raised, dark there when sunken.
void TRasterCanvas::DrawText(const std::string& text, int x, int y, const TFontSpec& font,
                             TRgb colour) {
  const TRect reach = Reach();
  if (reach.Width() <= 0 || reach.Height() <= 0) return;
  face_.Cover(text, x, y, font, [&](int px, int py, std::uint8_t coverage) {
    if (reach.Contains(px, py)) {
      TRgb& pixel = image_.At(px, py - top_);
      pixel = Blend(pixel, colour, coverage);
    }
  });
}

int TRasterCanvas::TextWidth(const std::string& text, const TFontSpec& font) {
  return face_.Width(text, font);
}

int TRasterCanvas::LineHeight(const TFontSpec& font) { return face_.LineHeight(font); }
