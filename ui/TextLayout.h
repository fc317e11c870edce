// Where the lines of a label's text go in its rectangle: wrapping, alignment, and what shows when
// the text is taller than the rectangle. The same on every platform, only measured by each.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Geometry.h"

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TTextVerticalLayout { tlTop, tlCenter, tlBottom };

struct TTextLayout {
  TAlignment Horizontal = TAlignment::taLeftJustify;
  TTextVerticalLayout Vertical = TTextVerticalLayout::tlTop;
  bool WordWrap = false;
};

// One line of text and the top-left corner of its cell, in the canvas's pixels.
struct TPlacedLine {
  std::string Text;
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPlacedLine&, const TPlacedLine&) = default;
};

// The width in pixels that a text takes on one line.
using TTextWidth = std::function<int(std::string_view text)>;

// Breaks a text into lines no wider than `width`: after the last blank that lets a line fit, or,
// for a word wider than a line, at the character where the line is full (as an edit control
// does), so that no character is ever cut at the rectangle's edge. A line holds one character at
// least, whatever its width.
std::vector<std::string> WrapText(std::string_view text, int width, const TTextWidth& measure);

// The lines of the text placed in the rectangle. Wrapped text taller than the rectangle shows its
// last lines, where typing happens, as many as fit whole (one at least); unwrapped text is one
// line, cut by the rectangle as the canvas clips it.
std::vector<TPlacedLine> LayOutText(const std::string& text, const TRect& rect,
                                    const TTextLayout& layout, const TTextWidth& measure,
                                    int lineHeight);
