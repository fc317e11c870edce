// Wrapping a text into lines and placing the lines in a rectangle.
#include "ui/TextLayout.h"

#include <algorithm>

namespace {

// The longest start of `text` that fits `width`, one character at least: widths grow with length.
// The search doubles its step from the start, so a long text costs about a line's worth of
// measuring, not the whole text's.
std::size_t FittingLength(std::string_view text, int width, const TTextWidth& measure) {
  std::size_t fits = 1;
  while (fits < text.size() && measure(text.substr(0, std::min(2 * fits, text.size()))) <= width) {
    fits = std::min(2 * fits, text.size());
  }
  if (fits == text.size()) return fits;
  std::size_t tooLong = std::min(2 * fits, text.size());
  while (tooLong - fits > 1) {
    const std::size_t middle = fits + (tooLong - fits) / 2;
    if (measure(text.substr(0, middle)) <= width) {
      fits = middle;
    } else {
      tooLong = middle;
    }
  }
  return fits;
}

}  // namespace

std::vector<std::string> WrapText(std::string_view text, int width, const TTextWidth& measure) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t fits = FittingLength(text, width, measure);
    if (fits == text.size()) {
      lines.emplace_back(text);
      break;
    }
    // A blank right after the part that fits still lets the line end there.
    const std::size_t blank = text.substr(0, fits + 1).find_last_of(' ');
    if (blank != std::string_view::npos && blank > 0) {
      lines.emplace_back(text.substr(0, blank));
      text.remove_prefix(blank);
    } else {
      lines.emplace_back(text.substr(0, fits));
      text.remove_prefix(fits);
    }
    // The blanks where a line breaks belong to neither line.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  }
  return lines;
}

std::vector<TPlacedLine> LayOutText(const std::string& text, const TRect& rect,
                                    const TTextLayout& layout, const TTextWidth& measure,
                                    int lineHeight) {
  std::vector<std::string> lines =
      layout.WordWrap ? WrapText(text, rect.Width(), measure) : std::vector<std::string>{text};
  lineHeight = std::max(lineHeight, 1);
  const std::size_t fitting =
      std::max<std::size_t>(1, static_cast<std::size_t>(std::max(rect.Height() / lineHeight, 0)));
  if (lines.size() > fitting) lines.erase(lines.begin(), lines.end() - fitting);

  const int block = static_cast<int>(lines.size()) * lineHeight;
  int y = rect.Top;
  if (layout.Vertical == TTextVerticalLayout::tlCenter) y += (rect.Height() - block) / 2;
  if (layout.Vertical == TTextVerticalLayout::tlBottom) y = rect.Bottom - block;

  std::vector<TPlacedLine> placed;
  for (std::string& line : lines) {
    const int lineWidth = measure(line);
    int x = rect.Left;
    if (layout.Horizontal == TAlignment::taCenter) x += (rect.Width() - lineWidth) / 2;
    if (layout.Horizontal == TAlignment::taRightJustify) x = rect.Right - lineWidth;
    placed.push_back(TPlacedLine{std::move(line), x, y});
    y += lineHeight;
  }
  return placed;
}
