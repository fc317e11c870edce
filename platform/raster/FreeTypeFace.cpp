// FreeType's faces at the font's character height: advances, line height and rendered letters.
#include "platform/raster/FreeTypeFace.h"

#include <fcntl.h>
#include <ft2build.h>
#include <sys/stat.h>
#include <unistd.h>
#include FT_FREETYPE_H

#include <map>
#include <stdexcept>
#include <tuple>

#include "core/CodePage1250.h"

struct TFreeTypeFace::Faces {
  FT_Library library = nullptr;
  // Each letter's advance, in 26.6 fixed point, by cut, height and character: measuring a text
  // is then only adding.
  std::map<std::tuple<bool, int, unsigned char>, FT_Pos> advances;
  // The font files as FreeType reads them, as long as their faces are open.
  FT_StreamRec regularFile{};
  FT_StreamRec boldFile{};
  FT_Face regular = nullptr;
  FT_Face bold = nullptr;

  // What was opened goes with them, also when a face after the first cannot be opened.
  Faces() = default;
  Faces(const Faces&) = delete;
  Faces& operator=(const Faces&) = delete;
  ~Faces() {
    if (regular != nullptr) FT_Done_Face(regular);
    if (bold != nullptr) FT_Done_Face(bold);
    if (library != nullptr) FT_Done_FreeType(library);
  }

  // The cut for the font, sized so that its characters are the font's height in pixels.
  FT_Face Sized(const TFontSpec& font) {
    FT_Face face = font.Bold ? bold : regular;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(font.Height > 0 ? font.Height : 1));
    return face;
  }
};

namespace {

constexpr FT_Int32 LoadFlags = FT_LOAD_NO_HINTING;

unsigned long ReadFont(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                       unsigned long count) {
  // No bytes asked: a seek, which succeeds (0) within the file.
  if (count == 0) return offset <= stream->size ? 0 : 1;
  const ssize_t read =
      pread(static_cast<int>(stream->descriptor.value), buffer, count, static_cast<off_t>(offset));
  return read < 0 ? 0 : static_cast<unsigned long>(read);
}

void CloseFont(FT_Stream stream) { close(static_cast<int>(stream->descriptor.value)); }

// Read a part at a time, as FreeType asks: a font file is over 700 KB, of which the program's few
// letters need the tables of its characters and sizes and their outlines, some 80 KB; neither read
// whole nor mapped, whose pages the system would bring in 64 KB at a time. FreeType closes the
// file with the face, or when it cannot read it.
FT_Face Open(FT_Library library, const std::string& path, FT_StreamRec& file) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat status {};
  if (descriptor < 0 || fstat(descriptor, &status) != 0) {
    if (descriptor >= 0) close(descriptor);
    throw std::runtime_error("cannot read the font " + path);
  }
  file = FT_StreamRec{};
  file.size = static_cast<unsigned long>(status.st_size);
  file.descriptor.value = descriptor;
  file.read = ReadFont;
  file.close = CloseFont;
  FT_Open_Args arguments{};
  arguments.flags = FT_OPEN_STREAM;
  arguments.stream = &file;
  FT_Face face = nullptr;
  if (FT_Open_Face(library, &arguments, 0, &face) != 0)
    throw std::runtime_error("cannot read the font " + path);
  return face;
}

// Whole pixels from FreeType's 26.6 fixed point, rounded.
int Pixels(FT_Pos value) { return static_cast<int>((value + 32) >> 6); }

}  // namespace

TFreeTypeFace::TFreeTypeFace(const std::string& regularPath, const std::string& boldPath)
    : faces_(std::make_unique<Faces>()) {
  if (FT_Init_FreeType(&faces_->library) != 0) throw std::runtime_error("cannot start FreeType");
  faces_->regular = Open(faces_->library, regularPath, faces_->regularFile);
  faces_->bold = Open(faces_->library, boldPath, faces_->boldFile);
}

TFreeTypeFace::~TFreeTypeFace() = default;

int TFreeTypeFace::Width(const std::string& text, const TFontSpec& font) {
  FT_Pos advance = 0;
  for (const char c : text) {
    const auto key = std::make_tuple(font.Bold, font.Height, static_cast<unsigned char>(c));
    auto known = faces_->advances.find(key);
    if (known == faces_->advances.end()) {
      FT_Face face = faces_->Sized(font);
      const FT_UInt glyph = FT_Get_Char_Index(face, CodePoint1250(std::get<2>(key)));
      const FT_Pos letter = FT_Load_Glyph(face, glyph, LoadFlags) == 0 ? face->glyph->advance.x : 0;
      known = faces_->advances.emplace(key, letter).first;
    }
    advance += known->second;
  }
  return Pixels(advance);
}

int TFreeTypeFace::LineHeight(const TFontSpec& font) {
  const FT_Size_Metrics& metrics = faces_->Sized(font)->size->metrics;
  return Pixels(metrics.ascender - metrics.descender);
}

int TFreeTypeFace::Ascent(const TFontSpec& font) {
  return Pixels(faces_->Sized(font)->size->metrics.ascender);
}

void TFreeTypeFace::Cover(const std::string& text, int x, int y, const TFontSpec& font,
                          const std::function<void(int x, int y, std::uint8_t coverage)>& cover) {
  const int baseline = y + Ascent(font);
  FT_Face face = faces_->Sized(font);
  FT_Pos pen = static_cast<FT_Pos>(x) << 6;
  for (const char c : text) {
    const FT_UInt glyph = FT_Get_Char_Index(face, CodePoint1250(static_cast<unsigned char>(c)));
    if (FT_Load_Glyph(face, glyph, LoadFlags | FT_LOAD_RENDER) != 0) continue;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    const int left = Pixels(pen) + slot->bitmap_left;
    const int top = baseline - slot->bitmap_top;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
      for (unsigned column = 0; column < bitmap.width; ++column) {
        const std::uint8_t coverage = bitmap.buffer[row * bitmap.pitch + column];
        if (coverage != 0)
          cover(left + static_cast<int>(column), top + static_cast<int>(row), coverage);
      }
    }
    pen += slot->advance.x;
  }
}

TFreeTypeFace DejaVuSansFace() {
  const std::string folder = std::string(DEJAVU_FONT_FOLDER) + "/";
  return TFreeTypeFace(folder + "DejaVuSans.ttf", folder + "DejaVuSans-Bold.ttf");
}
