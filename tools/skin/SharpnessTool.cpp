// skin-sharpness: the window's picture for twice the density resampled to other densities, by the
// area filter and by the program's own filter (its edge all or nothing by the key colour, as a
// colour key draws it, and with its coverage as alpha, as the page draws it), each measured
// against the skin drawn directly at that density.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/skin/Sharpness.h"
#include "tools/skin/SkinArt.h"
#include "ui/Geometry.h"
#include "ui/Resample.h"

namespace {

TBitmap BitmapOf(const Picture& picture) {
  std::vector<std::uint32_t> pixels;
  pixels.reserve(picture.pixels.size());
  for (const Rgb& p : picture.pixels) {
    pixels.push_back(std::uint32_t{p.red} << 16 | std::uint32_t{p.green} << 8 | p.blue);
  }
  return TBitmap(picture.width, picture.height, std::move(pixels));
}

// A scale from the command line: a number above 0 and at most 8, all of the argument.
double ScaleOf(const std::string& text) {
  std::size_t used = 0;
  double scale = 0;
  try {
    scale = std::stod(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != text.size() || !(scale > 0 && scale <= 8)) {
    throw std::runtime_error("'" + text + "' is not a scale above 0 and at most 8");
  }
  return scale;
}

void PrintRow(const char* scale, const char* filter, const SharpnessFigures& f) {
  std::printf("%-6s %-28s %8.2f %8.4f %10lld %10.1f\n", scale, filter, f.psnr, f.ssim,
              static_cast<long long>(f.cutOff), f.edgeError);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: skin-sharpness DESCRIPTION SCALE...\n"
                 "       (the window's picture for twice the density resampled to each scale,\n"
                 "       measured against the skin drawn at that scale)\n";
    return 2;
  }
  try {
    std::ifstream description(argv[1]);
    if (!description) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    const SkinLayout layout =
        ReadSkinLayout(std::string(std::istreambuf_iterator<char>(description), {}));
    const TBitmap twice = BitmapOf(DrawWindowAt(layout, 2));
    const Rgb k = layout.keyColour;
    const TRgb key = std::uint32_t{k.red} << 16 | std::uint32_t{k.green} << 8 | k.blue;
    std::vector<double> scales;
    for (int i = 2; i < argc; ++i) scales.push_back(ScaleOf(argv[i]));
    std::printf(
        "== sharpness against the skin drawn at each scale: PSNR and SSIM over the pixels painted "
        "in both, pixels cut out in one only, the mean alpha error on the drawn shape's "
        "antialiased edge\n");
    std::printf("%-6s %-28s %8s %8s %10s %10s\n", "scale", "filter", "PSNR dB", "SSIM", "cut off",
                "edge err");
    for (int i = 2; i < argc; ++i) {
      const double scale = scales[static_cast<std::size_t>(i - 2)];
      const Picture drawn = DrawWindowAt(layout, scale);
      const std::vector<std::uint8_t> shape = DrawShapeCoverage(layout, scale);
      const int width = ScaledPixels(layout.width, scale);
      const int height = ScaledPixels(layout.height, scale);
      const TBitmap byArea = ResampleKeyedByArea(twice, width, height, key);
      const TBitmap resampled = ResampleKeyed(twice, width, height, key);
      PrintRow(argv[i], "area filter, hard edge", MeasureSharpness(drawn, shape, byArea, false, k));
      PrintRow(argv[i], "program's filter, hard edge",
               MeasureSharpness(drawn, shape, resampled, false, k));
      PrintRow(argv[i], "program's filter, coverage",
               MeasureSharpness(drawn, shape, resampled, true, k));
    }
  } catch (const std::exception& error) {
    std::cerr << "skin-sharpness: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
