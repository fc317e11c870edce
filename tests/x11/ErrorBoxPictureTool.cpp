// x11-error-box-picture TEXT FILE: writes the picture of the X11 shell's error box for the message
// TEXT (8-bit characters, as the program holds them) as a PNG file, and prints where its OK button
// lies in it, "left top width height", for the end-to-end test to compare the box on the screen
// with and to click.
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "platform/raster/FreeTypeFace.h"
#include "platform/raster/Png.h"
#include "platform/x11/ErrorBoxPicture.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: x11-error-box-picture TEXT FILE\n";
    return 2;
  }
  try {
    TFreeTypeFace face = DejaVuSansFace();
    const TErrorBoxPicture box = DrawErrorBox(face, argv[1]);
    std::ofstream file(argv[2], std::ios::binary);
    file << PngOfImage(box.Picture, NoColour);
    if (!file.flush()) throw std::runtime_error(std::string("cannot write '") + argv[2] + "'");
    std::cout << box.Button.Left << ' ' << box.Button.Top << ' ' << box.Button.Width() << ' '
              << box.Button.Height() << '\n';
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "x11-error-box-picture: " << error.what() << '\n';
    return 1;
  }
}
