// draw-skin: draws the skin pictures and the icon into a folder, and PNG previews when asked.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "tools/skin/Preview.h"
#include "tools/skin/SkinArt.h"
#include "tools/skin/SkinFiles.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::cerr << "usage: draw-skin FOLDER [PREVIEW_FOLDER]  (writes the five skin bitmaps and\n"
                 "                                          the icon into FOLDER, and PNG\n"
                 "                                          previews into PREVIEW_FOLDER)\n";
    return 2;
  }
  try {
    const SkinPictures pictures = DrawSkin();
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const SkinFile& file : EncodeSkinFiles(pictures)) {
      std::ofstream out(folder / file.name, std::ios::binary);
      out.write(reinterpret_cast<const char*>(file.bytes.data()),
                static_cast<std::streamsize>(file.bytes.size()));
      if (!out.flush()) throw std::runtime_error("cannot write " + (folder / file.name).string());
    }
    if (argc == 3) WritePreviews(pictures, argv[2]);
  } catch (const std::exception& error) {
    std::cerr << "draw-skin: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
