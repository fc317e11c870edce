// A canvas that paints into a picture in memory: opaque bitmaps, fills (the flat buttons' plain
// frames among them), and text blended in by its letters' coverage; all clipped.
#pragma once

#include "platform/raster/RasterImage.h"
#include "platform/raster/TextFace.h"
#include "ui/Canvas.h"

class TRasterCanvas : public TCanvas {
 public:
  // Paints the whole picture, or only the part in `area`: what one pixel looks like costs little.
  TRasterCanvas(TRasterImage& image, TTextFace& face);
  TRasterCanvas(TRasterImage& image, TTextFace& face, const TRect& area);
  // Paints a band of a taller picture: `band` holds the picture's rows from `top` on, and the
  // canvas is given the picture's coordinates. A shell that paints band by band holds one band.
  TRasterCanvas(TRasterImage& band, TTextFace& face, int top);
  void SetClip(const TRect& clip) override;
  // Whether `rect` meets the area and the picture's rows that the canvas holds.
  bool Reaches(const TRect& rect) const override;
  void DrawBitmap(const TBitmap& bitmap, int x, int y) override;
  void FillRect(const TRect& rect, TRgb colour) override;
  void DrawText(const std::string& text, int x, int y, const TFontSpec& font, TRgb colour) override;
  int TextWidth(const std::string& text, const TFontSpec& font) override;
  int LineHeight(const TFontSpec& font) override;

 private:
  // Where drawing may reach now: the clip, within the area and the picture.
  TRect Reach() const;

  TRasterImage& image_;
  TTextFace& face_;
  int top_ = 0;  // the picture's row that is the image's first
  TRect area_;
  TRect clip_;
};
