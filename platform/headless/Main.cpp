// liczmanek-headless: the whole program in a shell that draws into memory. It reads key tokens
// from standard input as the key tool does, clicks each key on the window, prints the display after
// each token, and with --png FILE writes the window's picture when the tokens end.
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/Program.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/raster/FreeTypeFace.h"

int main(int argc, char** argv) {
  std::optional<std::string> picture;
  if (argc == 3 && std::string(argv[1]) == "--png") {
    picture = argv[2];
  } else if (argc != 1) {
    std::cerr << "usage: liczmanek-headless [--png FILE] < KEY TOKENS\n";
    return 2;
  }
  try {
    TFreeTypeFace face = DejaVuSansFace();
    THeadlessPlatform platform(std::cin, std::cout, std::cerr, face, picture);
    return RunProgram(platform);
  } catch (const std::exception& error) {
    std::cerr << "liczmanek-headless: " << error.what() << '\n';
    return 1;
  }
}
