// liczmanek-headless: the whole program in a shell that draws into memory. It reads key tokens
// from standard input as the key tool does, clicks each key on the window, prints the display after
// each token, and with --png FILE writes the window's picture when the tokens end, with --parts
// FILE the parts a screen reader finds in it, with --texts FILE the texts it draws after each
// token; with --scale S it draws the window for a screen of that density (2 for 192 dpi).
#include <charconv>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/Program.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/raster/FreeTypeFace.h"

namespace {

constexpr double SmallestScale = 0.5;
constexpr double LargestScale = 4.0;

int Usage(const std::string& complaint) {
  std::cerr << "liczmanek-headless: " << complaint << '\n'
            << "usage: liczmanek-headless [--scale S] [--png FILE] [--parts FILE] [--texts FILE]"
               " < KEY TOKENS\n"
            << "  S from 0.5 to 4, the screen's density over 96 dpi (1 unless given)\n";
  return 2;
}

// A scale as written, or none for a text that is not a number in range.
std::optional<double> ScaleOf(std::string_view text) {
  double scale = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (!(scale >= SmallestScale && scale <= LargestScale)) return std::nullopt;
  return scale;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<std::string> picture;
  std::optional<std::string> parts;
  std::optional<std::string> texts;
  double scale = 1.0;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option != "--png" && option != "--parts" && option != "--texts" && option != "--scale")
      return Usage("unknown argument '" + option + "'");
    if (i + 1 == argc) return Usage(option + " needs a value");
    const std::string value = argv[++i];
    if (option == "--png") {
      picture = value;
    } else if (option == "--parts") {
      parts = value;
    } else if (option == "--texts") {
      texts = value;
    } else if (const std::optional<double> given = ScaleOf(value)) {
      scale = *given;
    } else {
      return Usage("the scale '" + value + "' is not a number from 0.5 to 4");
    }
  }
  try {
    TFreeTypeFace face = DejaVuSansFace();
    THeadlessPlatform platform(std::cin, std::cout, std::cerr, face, picture, scale, parts, texts);
    return RunProgram(platform);
  } catch (const std::exception& error) {
    std::cerr << "liczmanek-headless: " << error.what() << '\n';
    return 1;
  }
}
