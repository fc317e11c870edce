// The DejaVu Sans faces the skin's lettering is drawn with, read from Debian's fonts-dejavu-core.
#pragma once

#include <cairo.h>

enum class FontWeight { Book, Bold };

// A Cairo font face for the font file itself, so that no font configuration takes part; the
// face lives as long as the program. Throws std::runtime_error when the file cannot be read.
cairo_font_face_t* DejaVuSans(FontWeight weight);

// Sets the face and size on the context, with hinting off so that the glyph outlines are the
// font's own.
void UseFont(cairo_t* context, FontWeight weight, double size);
