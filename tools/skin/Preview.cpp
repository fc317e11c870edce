// PNG previews of the skin pictures, written with Cairo.
#include "tools/skin/Preview.h"

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>

namespace {

// The picture enlarged by a whole factor; the key colour, when given, shown as a grey
// checkerboard.
void WritePng(const Picture& picture, int scale, std::optional<Rgb> keyColour,
              const std::filesystem::path& path) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture.width * scale, picture.height * scale);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < picture.height * scale; ++y) {
    // Rows lie stride bytes apart, which may be more than the pixels need, so the step is made in
    // bytes before the cast to 32-bit pixels.
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < picture.width * scale; ++x) {
      // Whole-number division repeats the pixels: at scale 4, x from 0 to 3 reads column 0 and x
      // from 4 to 7 column 1.
      Rgb pixel = picture.At(x / scale, y / scale);
      // Without a key colour this comparison is false for every pixel, so the picture is written
      // as it stands.
      if (pixel == keyColour) {
        // The squares are 8 pixels of the enlarged picture, whatever the scale: x 8, y 0 gives an
        // odd sum and the darker grey.
        const std::uint8_t grey = ((x / 8 + y / 8) % 2 == 0) ? 255 : 214;
        pixel = Rgb{grey, grey, grey};
      }
      row[x] = (std::uint32_t{pixel.red} << 16) | (std::uint32_t{pixel.green} << 8) | pixel.blue;
    }
  }
  // Cairo must be told of pixels written behind its back before it reads the surface again.
  cairo_surface_mark_dirty(surface);
  // The status is kept so that the surface is released before a failure is thrown.
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path.string());
}

// The pictures side by side, a few pixels apart, on the key colour.
Picture SideBySide(std::initializer_list<const Picture*> pictures, Rgb keyColour) {
  constexpr int kGap = 6;
  // One gap comes first and one follows each picture: widths 20 and 30 make 6 + 26 + 36 = 68.
  int width = kGap, height = 0;
  for (const Picture* picture : pictures) {
    width += picture->width + kGap;
    height = std::max(height, picture->height + 2 * kGap);
  }
  Picture sheet(width, height);
  for (Rgb& pixel : sheet.pixels) pixel = keyColour;
  int left = kGap;
  for (const Picture* picture : pictures) {
    for (int y = 0; y < picture->height; ++y) {
      for (int x = 0; x < picture->width; ++x) sheet.At(left + x, kGap + y) = picture->At(x, y);
    }
    left += picture->width + kGap;
  }
  return sheet;
}

}  // namespace

void WritePreviews(const SkinPictures& pictures, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  WritePng(pictures.window, 1, std::nullopt, folder / "window.png");
  WritePng(pictures.window, 1, pictures.keyColour, folder / "window-shape.png");
  WritePng(SideBySide({&pictures.minimiseRest, &pictures.minimiseLit, &pictures.closeRest,
                       &pictures.closeLit},
                      pictures.keyColour),
           4, pictures.keyColour, folder / "buttons.png");
  WritePng(pictures.icon, 6, std::nullopt, folder / "icon.png");
  WritePng(pictures.wizard, 2, std::nullopt, folder / "wizard.png");
}
