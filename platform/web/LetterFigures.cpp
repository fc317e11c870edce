// FreeType's own fixed-point arithmetic on the font's figures: the scale as FT_DivFix of the pixel
// height (26.6) by the units per em, each advance and the ascender and descender scaled by
// FT_MulFix, the ascender rounded up and the descender down to whole pixels as FreeType's sizes
// do, and the advances summed in 26.6 before the sum is rounded.
#include "platform/web/LetterFigures.h"

#include <algorithm>
#include <cstdint>

#include "core/CodePage1250.h"

namespace {

// 16.16 and 26.6 fixed point, in 64 bits as FreeType computes them on a 64-bit system.
using TFixed = std::int64_t;

// a × b / 65536, rounded half away from zero.
TFixed MulFix(TFixed a, TFixed b) {
  const bool negative = (a < 0) != (b < 0);
  const TFixed product = ((a < 0 ? -a : a) * (b < 0 ? -b : b) + 0x8000) >> 16;
  return negative ? -product : product;
}

// a × 65536 / b, rounded half away from zero.
TFixed DivFix(TFixed a, TFixed b) {
  const bool negative = (a < 0) != (b < 0);
  const TFixed magnitude_a = a < 0 ? -a : a;
  const TFixed magnitude_b = b < 0 ? -b : b;
  const TFixed quotient = ((magnitude_a << 16) + (magnitude_b >> 1)) / magnitude_b;
  return negative ? -quotient : quotient;
}

// Whole pixels from 26.6, rounded; and 26.6 rounded up and down to whole pixels.
int Pixels(TFixed value) { return static_cast<int>((value + 32) >> 6); }
TFixed Ceiling(TFixed value) { return (value + 63) & ~TFixed{63}; }
TFixed Floor(TFixed value) { return value & ~TFixed{63}; }

const TCutFigures& CutOf(const TFontSpec& font) { return font.Bold ? BoldCut : RegularCut; }

// 16.16 pixels per font unit: the font's height in pixels (at least 1, as FreeType is sized).
TFixed ScaleOf(const TFontSpec& font) {
  const TFixed height = std::max(font.Height, 1);
  return DivFix(height << 6, CutOf(font).UnitsPerEm);
}

int AdvanceOf(const TCutFigures& cut, unsigned char byte) {
  const char32_t codePoint = CodePoint1250(byte);
  const TLetterAdvance* end = cut.Letters + cut.LetterCount;
  const TLetterAdvance* found = std::lower_bound(
      cut.Letters, end, codePoint,
      [](const TLetterAdvance& letter, char32_t wanted) { return letter.CodePoint < wanted; });
  return found != end && found->CodePoint == codePoint ? found->Advance : cut.MissingAdvance;
}

// The pen after each character, in 26.6 from the cell's left edge; `each` hears the pen before it.
template <typename Each>
TFixed Pen(const std::string& text, const TFontSpec& font, Each each) {
  const TCutFigures& cut = CutOf(font);
  const TFixed scale = ScaleOf(font);
  TFixed pen = 0;
  for (const char c : text) {
    each(pen);
    pen += MulFix(AdvanceOf(cut, static_cast<unsigned char>(c)), scale);
  }
  return pen;
}

TFixed Ascender(const TFontSpec& font) {
  return Ceiling(MulFix(CutOf(font).Ascender, ScaleOf(font)));
}

TFixed Descender(const TFontSpec& font) {
  return Floor(MulFix(CutOf(font).Descender, ScaleOf(font)));
}

}  // namespace

int LetterTextWidth(const std::string& text, const TFontSpec& font) {
  return Pixels(Pen(text, font, [](TFixed) {}));
}

int LetterLineHeight(const TFontSpec& font) { return Pixels(Ascender(font) - Descender(font)); }

int LetterAscent(const TFontSpec& font) { return Pixels(Ascender(font)); }

std::vector<int> LetterPlaces(const std::string& text, int x, const TFontSpec& font) {
  std::vector<int> places;
  places.reserve(text.size());
  const TFixed left = static_cast<TFixed>(x) << 6;
  Pen(text, font, [&](TFixed pen) { places.push_back(Pixels(left + pen)); });
  return places;
}
