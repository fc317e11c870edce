// Where a paint draws: the calls a shell's canvas answers, and the fonts and looks they take.
#pragma once

#include <string>

#include "ui/Geometry.h"

class TBitmap;

// The font of a text: its face, the height of its characters in pixels, bold or not, and the
// Windows character set it asks for.
struct TFontSpec {
  std::string Name;
  int Height = 0;
  bool Bold = false;
  int Charset = 1;
  friend bool operator==(const TFontSpec&, const TFontSpec&) = default;
};

// The looks of a flat button under the pointer and while pressed.
enum class TButtonLook { Hot, Down };

// Where one paint draws: every call is clipped to the clip rectangle in force.
class TCanvas {
 public:
  virtual ~TCanvas() = default;
  virtual void SetClip(const TRect& clip) = 0;
  // Whether a paint can draw anywhere in `rect`: not where the canvas holds only a part of the
  // window (a band) that misses it, so that the form passes over what would all be clipped away.
  virtual bool Reaches(const TRect&) const { return true; }
  // The bitmap, opaque, with its top-left corner at (x, y).
  virtual void DrawBitmap(const TBitmap& bitmap, int x, int y) = 0;
  virtual void FillRect(const TRect& rect, TRgb colour) = 0;
  // The flat-button looks: by default thin raised or sunken frames, white and grey, drawn with
  // FillRect; a shell whose system has looks of its own (themes) draws those instead.
  virtual void DrawButtonLook(const TRect& rect, TButtonLook look);
  // One line of text with the top-left corner of its cell at (x, y), on a transparent background.
  virtual void DrawText(const std::string& text, int x, int y, const TFontSpec& font,
                        TRgb colour) = 0;
  // The width in pixels that the text takes on one line, and the height of a line, in the font.
  virtual int TextWidth(const std::string& text, const TFontSpec& font) = 0;
  virtual int LineHeight(const TFontSpec& font) = 0;
};
