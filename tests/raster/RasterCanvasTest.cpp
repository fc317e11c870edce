// The raster canvas's text widths: the sum of the letters' advances as the font file gives them in
// its own units, scaled to the font's height, for the display's bold 21 pixels and a plain face;
// the faces' files that FreeType cannot read; a picture painted band by band.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/raster/FreeTypeFace.h"
#include "platform/raster/RasterCanvas.h"
#include "ui/Bitmap.h"

namespace {

std::string FontFile(const std::string& name) {
  std::ifstream file(std::string(DEJAVU_FONT_FOLDER) + "/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The text's width in pixels from the font's unscaled advances (font units), read by FreeType
// without sizing, hinting or the canvas: units * height / units per em, rounded.
double AdvancesInPixels(const std::string& fontFile, const std::string& text, int height) {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  EXPECT_EQ(FT_Init_FreeType(&library), 0);
  EXPECT_EQ(FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(fontFile.data()),
                               static_cast<FT_Long>(fontFile.size()), 0, &face),
            0);
  long units = 0;
  for (const char c : text) {
    EXPECT_EQ(FT_Load_Char(face, static_cast<unsigned char>(c), FT_LOAD_NO_SCALE), 0) << c;
    units += face->glyph->advance.x;
  }
  const double pixels = static_cast<double>(units) * height / face->units_per_EM;
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return pixels;
}

struct WidthCase {
  std::string text;
  TFontSpec font;
};

void PrintTo(const WidthCase& c, std::ostream* out) {
  *out << '"' << c.text << "\" at " << c.font.Height << (c.font.Bold ? " bold" : "");
}

class TextWidth : public testing::TestWithParam<WidthCase> {};

TEST_P(TextWidth, IsTheSumOfTheFontsAdvances) {
  const std::string regular = FontFile("DejaVuSans.ttf");
  const std::string bold = FontFile("DejaVuSans-Bold.ttf");
  TFreeTypeFace face = DejaVuSansFace();
  TRasterImage image(1, 1);
  TRasterCanvas canvas(image, face);
  const WidthCase& c = GetParam();
  const double expected = AdvancesInPixels(c.font.Bold ? bold : regular, c.text, c.font.Height);
  // Each letter's advance is kept to 1/64 of a pixel before the sum is rounded.
  EXPECT_LE(std::abs(canvas.TextWidth(c.text, c.font) - expected), 1.0) << c.text;
}

const TFontSpec Display{"Verdana", 21, true, 1};
const TFontSpec Title{"Verdana", 16, true, 238};
const TFontSpec Plain{"Tahoma", 13, false, 1};

INSTANTIATE_TEST_SUITE_P(
    RasterCanvas, TextWidth,
    testing::Values(WidthCase{"0", Display}, WidthCase{"0,333333333333333", Display},
                    WidthCase{"1234567891234567891234567891234567891234", Display},
                    WidthCase{"-1,52415677640604E20", Display}, WidthCase{"Rachmistrzyk", Title},
                    WidthCase{"is not a valid floating point value.", Plain}));

// A font file missing, or one that is no font, is said with its path, whichever cut it is.
TEST(FreeTypeFace, SaysWhichFontFileItCannotRead) {
  const std::string regular = std::string(DEJAVU_FONT_FOLDER) + "/DejaVuSans.ttf";
  const std::string missing = testing::TempDir() + "no-such-font.ttf";
  const std::string notAFont = testing::TempDir() + "not-a-font.ttf";
  std::ofstream(notAFont) << "not a font";
  const struct {
    std::string regular, bold, failing;
  } cases[] = {
      {missing, regular, missing}, {regular, missing, missing}, {notAFont, regular, notAFont}};
  for (const auto& c : cases) {
    try {
      TFreeTypeFace face(c.regular, c.bold);
      ADD_FAILURE() << "no error for " << c.failing;
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()), "cannot read the font " + c.failing);
    }
  }
}

TEST(RasterCanvas, AnEmptyTextHasNoWidth) {
  TFreeTypeFace face = DejaVuSansFace();
  TRasterImage image(1, 1);
  TRasterCanvas canvas(image, face);
  EXPECT_EQ(canvas.TextWidth("", Display), 0);
}

// The flat buttons' plain frames, as every canvas without the system's looks draws them: one
// pixel wide, white on the top and left and grey on the bottom and right under the pointer, the
// other way round when pressed; nothing inside or outside.
TEST(RasterCanvas, DrawsThePlainFramesOfTheFlatButtons) {
  TFreeTypeFace face = DejaVuSansFace();
  constexpr TRgb W = 0xFFFFFF, G = 0xA0A0A0, o = 0x000000;
  const struct {
    TButtonLook look;
    std::vector<TRgb> pixels;
  } cases[] = {
      {TButtonLook::Hot, {o, o, o, o, o, o,  //
                          o, W, W, W, W, o,  //
                          o, W, o, o, G, o,  //
                          o, G, G, G, G, o,  //
                          o, o, o, o, o, o}},
      {TButtonLook::Down, {o, o, o, o, o, o,  //
                           o, G, G, G, G, o,  //
                           o, G, o, o, W, o,  //
                           o, W, W, W, W, o,  //
                           o, o, o, o, o, o}},
  };
  for (const auto& c : cases) {
    TRasterImage image(6, 5);
    TRasterCanvas canvas(image, face);
    canvas.SetClip(TRect{0, 0, 6, 5});
    canvas.DrawButtonLook(TRect{1, 1, 5, 4}, c.look);
    EXPECT_EQ(image.Pixels, c.pixels) << (c.look == TButtonLook::Hot ? "hot" : "down");
  }
}

// Painted band by band, each band given the picture's coordinates, the picture is the one painted
// whole: fills, a picture and text, each clipped, at every band's height, the last band shorter.
TEST(RasterCanvas, PaintsABandOfATallerPictureAsThePictureItself) {
  TFreeTypeFace face = DejaVuSansFace();
  std::vector<std::uint32_t> pixels(7 * 9);
  for (std::size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = static_cast<std::uint32_t>(i * 0x10203);
  const TBitmap bitmap(7, 9, pixels);
  const auto paint = [&](TCanvas& canvas) {
    canvas.SetClip(TRect{0, 0, 30, 40});
    canvas.FillRect(TRect{0, 0, 30, 40}, 0x336699);
    canvas.FillRect(TRect{-5, 7, 12, 19}, 0xFF0000);
    canvas.SetClip(TRect{2, 3, 27, 33});
    canvas.DrawBitmap(bitmap, 20, 28);
    canvas.DrawBitmap(bitmap, -3, 1);
    canvas.DrawText("Ag7", 4, 10, Display, 0xFFFFFF);
  };
  TRasterImage whole(30, 40);
  TRasterCanvas wholeCanvas(whole, face);
  paint(wholeCanvas);
  for (const int rows : {1, 7, 16, 40}) {
    TRasterImage stacked(30, 40);
    for (int top = 0; top < 40; top += rows) {
      TRasterImage band(30, std::min(rows, 40 - top));
      TRasterCanvas canvas(band, face, top);
      paint(canvas);
      std::copy(band.Pixels.begin(), band.Pixels.end(),
                stacked.Pixels.begin() + static_cast<std::ptrdiff_t>(top) * 30);
    }
    EXPECT_EQ(stacked.Pixels, whole.Pixels) << rows << " rows a band";
  }
}

// A band's canvas reaches what meets its rows within the picture's width, and an area's canvas
// what meets its area; touching an edge is not meeting it.
struct ReachCase {
  TRect rect;
  bool band;
  bool area;
};

TEST(RasterCanvas, ReachesWhatMeetsItsBandOrItsArea) {
  TFreeTypeFace face = DejaVuSansFace();
  TRasterImage band(30, 10);  // the picture's rows 20 to 30
  const TRasterCanvas bandCanvas(band, face, 20);
  TRasterImage picture(30, 40);
  const TRasterCanvas areaCanvas(picture, face, TRect{5, 5, 15, 25});
  const ReachCase cases[] = {
      {TRect{0, 0, 30, 20}, false, true},        {TRect{0, 0, 30, 21}, true, true},
      {TRect{0, 29, 30, 31}, true, false},       {TRect{0, 30, 30, 40}, false, false},
      {TRect{-10, 22, 0, 28}, false, false},     {TRect{29, 22, 40, 28}, true, false},
      {TRect{30, 22, 40, 28}, false, false},     {TRect{14, 24, 15, 25}, true, true},
      {TRect{15, 22, 20, 24}, true, false},      {TRect{6, 10, 6, 30}, false, false},
      {TRect{-100, -100, 100, 100}, true, true},
  };
  for (const ReachCase& test : cases) {
    const TRect& r = test.rect;
    EXPECT_EQ(bandCanvas.Reaches(r), test.band)
        << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom;
    EXPECT_EQ(areaCanvas.Reaches(r), test.area)
        << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom;
  }
}

}  // namespace
