// rachmistrzyk: the program on the Linux desktop, as a native X11 window on the display that
// DISPLAY names. Its messages go by stdio: the C++ streams would have the start set up their
// locales.
#include <cstdio>
#include <stdexcept>

#include "app/Program.h"
#include "platform/raster/FreeTypeFace.h"
#include "platform/x11/X11Platform.h"

int main(int argc, char** argv) {
  if (argc > 1) {
    std::fprintf(stderr, "rachmistrzyk: unknown argument '%s'\nusage: rachmistrzyk\n", argv[1]);
    return 2;
  }
  try {
    TFreeTypeFace face = DejaVuSansFace();
    TX11Platform platform(face);
    return RunProgram(platform);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "rachmistrzyk: %s\n", error.what());
    return 1;
  }
}
