// The texts of a paint, written down letter by letter.
#include "platform/headless/TextRecorder.h"

#include "core/CodePage1250.h"

void TTextRecorder::DrawText(const std::string& text, int x, int y, const TFontSpec& font,
                             TRgb colour) {
  out_ << Utf8Of1250(text) << '\t' << y + face_.Ascent(font) << '\t' << font.Height << '\t'
       << (font.Bold ? 1 : 0) << '\t' << colour << '\t';
  for (std::size_t i = 0; i < text.size(); ++i) {
    out_ << (i == 0 ? "" : ",") << x + face_.Width(text.substr(0, i), font);
  }
  out_ << '\n';
}
