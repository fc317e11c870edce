// Letters for a canvas that draws into memory: how wide a text is, how high a line, where its
// baseline lies, and the coverage of each letter, for a text of 8-bit characters in code page 1250.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/Canvas.h"

class TTextFace {
 public:
  virtual ~TTextFace() = default;
  virtual int Width(const std::string& text, const TFontSpec& font) = 0;
  virtual int LineHeight(const TFontSpec& font) = 0;
  // How far the baseline lies below the top of a line's cell.
  virtual int Ascent(const TFontSpec& font) = 0;
  // Calls `cover` for every pixel the text covers, its top-left cell corner at (x, y), with how
  // much of the pixel it covers, 0 to 255.
  virtual void Cover(const std::string& text, int x, int y, const TFontSpec& font,
                     const std::function<void(int x, int y, std::uint8_t coverage)>& cover) = 0;
};
