// The program icon as PNG files, drawn as the icon file's picture is and written with Cairo.
#include "tools/skin/WebIcons.h"

#include <cairo.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "tools/skin/SkinArt.h"

namespace {

// Draws the icon afresh at three sizes and writes each to its own PNG file. The pixels are copied
// row by row into a Cairo surface, which then encodes them.
void WritePng(const Picture& picture, const std::filesystem::path& path) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture.width, picture.height);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < picture.height; ++y) {
    // Rows are found by Cairo's stride, which may exceed width × 4.
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < picture.width; ++x) {
      const Rgb pixel = picture.At(x, y);
      // Red 0x12, green 0x34, blue 0x56 become 0x123456.
      row[x] = (std::uint32_t{pixel.red} << 16) | (std::uint32_t{pixel.green} << 8) | pixel.blue;
    }
  }
  // Cairo must be told that its memory was written directly.
  cairo_surface_mark_dirty(surface);
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  // Thrown only after the surface is destroyed.
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

void WriteWebIcons(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (const int size : {48, 192, 512}) {
    WritePng(DrawIcon(size), folder / ("icon-" + std::to_string(size) + ".png"));
  }
}
