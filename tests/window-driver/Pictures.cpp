// PPM files of 8-bit red, green and blue, and pictures compared pixel by pixel.
#include "tests/window-driver/Pictures.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

// Turns a raster image into a binary PPM and back, and counts the pixels in which two images
// differ. A pixel is 0xRRGGBB in memory and three bytes, red first, in the file, so a written
// picture reads back with the same colours; bits above the low 24 are not written.
void WritePicture(const TRasterImage& picture, const std::string& file) {
  std::ofstream out(file, std::ios::binary);
  out << "P6\n" << picture.Width << ' ' << picture.Height << "\n255\n";
  for (const TRgb pixel : picture.Pixels) {
    const char rgb[3] = {static_cast<char>(pixel >> 16 & 0xFF),
                         static_cast<char>(pixel >> 8 & 0xFF), static_cast<char>(pixel & 0xFF)};
    out.write(rgb, 3);
  }
  // The flush brings out a failure of bytes still buffered, which the stream's destructor would
  // swallow.
  if (!out.flush()) throw std::runtime_error("cannot write '" + file + "'");
}

TRasterImage ReadPicture(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::string magic;
  int width = 0, height = 0, maximum = 0;
  in >> magic >> width >> height >> maximum;
  // One whitespace byte ends the header; skipping more could eat a first pixel whose red is 10 or
  // 32.
  in.get();
  if (!in || magic != "P6" || width <= 0 || height <= 0 || maximum != 255) {
    throw std::runtime_error("'" + file + "' is no picture of 8-bit colours (P6)");
  }
  TRasterImage picture(width, height);
  for (TRgb& pixel : picture.Pixels) {
    unsigned char rgb[3];
    in.read(reinterpret_cast<char*>(rgb), 3);
    pixel = static_cast<TRgb>(rgb[0] << 16 | rgb[1] << 8 | rgb[2]);
  }
  // One check serves all pixels, as a failed stream stays failed.
  if (!in) throw std::runtime_error("'" + file + "' ends before its last pixel");
  return picture;
}

long DifferingPixels(const TRasterImage& a, const TRasterImage& b) {
  if (a.Width != b.Width || a.Height != b.Height) {
    return std::max(static_cast<long>(a.Pixels.size()), static_cast<long>(b.Pixels.size()));
  }
  long differing = 0;
  for (std::size_t i = 0; i < a.Pixels.size(); ++i) differing += a.Pixels[i] != b.Pixels[i];
  return differing;
}
