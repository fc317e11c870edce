// The page's letters measured from the font file's own figures, as FreeType measures DejaVu Sans
// for the shells that paint into memory (platform/raster/FreeTypeFace.cpp: unhinted, at the font's
// height in pixels), so that the page's texts wrap and stand where theirs do in every browser.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ui/Canvas.h"

// A character's advance in font units.
struct TLetterAdvance {
  char32_t CodePoint;
  int Advance;
};

// One cut's figures in font units, read from its file at build time (tools/web-font).
struct TCutFigures {
  int UnitsPerEm;
  int Ascender;
  int Descender;                  // below the baseline: negative
  int MissingAdvance;             // the advance of the glyph drawn for a character the font lacks
  const TLetterAdvance* Letters;  // by code point, ascending: the code page's characters
  std::size_t LetterCount;
};

// Made from the font files (LetterTable.cpp in the build).
extern const TCutFigures RegularCut;
extern const TCutFigures BoldCut;

// In whole pixels, for a text of 8-bit characters in code page 1250: its width on one line, the
// height of a line, and the baseline's distance below the top of the line's cell.
int LetterTextWidth(const std::string& text, const TFontSpec& font);
int LetterLineHeight(const TFontSpec& font);
int LetterAscent(const TFontSpec& font);
// Where each character of the text stands, its cell's left edge at x: the pixel that each
// letter's origin falls on.
std::vector<int> LetterPlaces(const std::string& text, int x, const TFontSpec& font);
