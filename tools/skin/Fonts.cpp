// Loading the DejaVu Sans font files with FreeType and handing them to Cairo unhinted.
#include "tools/skin/Fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>
#include <string>

namespace {

// Text set up through UseFont draws with one of two DejaVu Sans faces, which are loaded from the
// font folder on first use and then shared by all callers. FreeType opens each file, and Cairo
// wraps the result.
constexpr const char* kFontFolder = DEJAVU_FONT_FOLDER "/";

// The FreeType library behind the faces; like them it lives as long as the program.
FT_Library FreeTypeLibrary() {
  // Initialised once; if the start throws, the next call tries again.
  static const FT_Library library = [] {
    FT_Library created = nullptr;
    if (FT_Init_FreeType(&created) != 0) throw std::runtime_error("cannot start FreeType");
    return created;
  }();
  return library;
}

cairo_font_face_t* LoadFace(const std::string& fileName) {
  const std::string path = kFontFolder + fileName;
  FT_Face face = nullptr;
  if (FT_New_Face(FreeTypeLibrary(), path.c_str(), 0, &face) != 0) {
    throw std::runtime_error("cannot read the font " + path +
                             " (scripts/bootstrap installs fonts-dejavu-core)");
  }
  cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
  // Cairo does not own the FreeType face, so it is attached as user data and released only when
  // Cairo destroys its wrapper. The key's address identifies the entry, hence static.
  static cairo_user_data_key_t ownerKey;
  cairo_font_face_set_user_data(cairoFace, &ownerKey, face,
                                [](void* owned) { FT_Done_Face(static_cast<FT_Face>(owned)); });
  return cairoFace;
}

}  // namespace

cairo_font_face_t* DejaVuSans(FontWeight weight) {
  // The first call loads both files whatever the weight, so a missing bold file also fails a
  // request for the book face. Callers borrow the pointer and must not destroy it.
  static cairo_font_face_t* const book = LoadFace("DejaVuSans.ttf");
  static cairo_font_face_t* const bold = LoadFace("DejaVuSans-Bold.ttf");
  return weight == FontWeight::Bold ? bold : book;
}

void UseFont(cairo_t* context, FontWeight weight, double size) {
  cairo_set_font_face(context, DejaVuSans(weight));
  cairo_set_font_size(context, size);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  // Unrounded metrics let glyph advances scale evenly with the size.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(context, options);
  // The context keeps its own copy of the options.
  cairo_font_options_destroy(options);
}
