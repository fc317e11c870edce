// Letters drawn by FreeType from DejaVu Sans, which stands in for every face a description names
// (Verdana and Tahoma are not free): its bold cut for bold text, unhinted, as the skin's lettering.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/raster/TextFace.h"

class TFreeTypeFace : public TTextFace {
 public:
  // The two cuts, from their font files (TrueType), which FreeType reads only where it needs
  // them; raises std::runtime_error for a file it cannot read.
  TFreeTypeFace(const std::string& regularPath, const std::string& boldPath);
  ~TFreeTypeFace() override;
  TFreeTypeFace(const TFreeTypeFace&) = delete;
  TFreeTypeFace& operator=(const TFreeTypeFace&) = delete;

  int Width(const std::string& text, const TFontSpec& font) override;
  int LineHeight(const TFontSpec& font) override;
  int Ascent(const TFontSpec& font) override;
  void Cover(const std::string& text, int x, int y, const TFontSpec& font,
             const std::function<void(int x, int y, std::uint8_t coverage)>& cover) override;

 private:
  struct Faces;
  std::unique_ptr<Faces> faces_;
};

// DejaVu Sans and its bold cut from Debian's fonts-dejavu-core, where the build found them: the
// letters of every shell that paints into memory. Raises std::runtime_error when a file is missing.
TFreeTypeFace DejaVuSansFace();
