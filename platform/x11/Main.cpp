// rachmistrzyk: the program on the Linux desktop, as a native X11 window on the display that
// DISPLAY names.
#include <iostream>
#include <stdexcept>

#include "app/Program.h"
#include "platform/raster/FreeTypeFace.h"
#include "platform/x11/X11Platform.h"

int main(int argc, char** argv) {
  if (argc > 1) {
    std::cerr << "rachmistrzyk: unknown argument '" << argv[1] << "'\nusage: rachmistrzyk\n";
    return 2;
  }
  try {
    TFreeTypeFace face = DejaVuSansFace();
    TX11Platform platform(face);
    return RunProgram(platform);
  } catch (const std::exception& error) {
    std::cerr << "rachmistrzyk: " << error.what() << '\n';
    return 1;
  }
}
