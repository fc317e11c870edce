// draw-skin: draws the skin pictures and the icon into a folder, and PNG previews when asked, each
// part where the window description puts its component; or the web page's icons.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "tools/skin/Preview.h"
#include "tools/skin/SkinArt.h"
#include "tools/skin/SkinFiles.h"
#include "tools/skin/WebIcons.h"

// Runs in one of two modes, chosen by the arguments: the web page's icons alone, or the whole skin
// drawn from a description file. In skin mode the text becomes a layout, the layout pictures, and
// the pictures named byte blocks that are written out one by one. The exit code is 0 on success, 2
// for wrong usage and 1 for an exception, whose message goes to the error stream.
int main(int argc, char** argv) {
  const bool webIcons = argc == 3 && std::string(argv[1]) == "--web-icons";
  if (!webIcons && argc != 3 && argc != 4) {
    std::cerr << "usage: draw-skin DESCRIPTION FOLDER [PREVIEW_FOLDER]\n"
                 "       (draws as the window description's text lays the window out; writes\n"
                 "       the five skin bitmaps and the icon into FOLDER, and PNG previews into\n"
                 "       PREVIEW_FOLDER)\n"
                 "       draw-skin --web-icons FOLDER\n"
                 "       (writes the program icon as PNG files, icon-48.png, icon-192.png and\n"
                 "       icon-512.png, into FOLDER)\n";
    return 2;
  }
  try {
    if (webIcons) {
      WriteWebIcons(argv[2]);
      return 0;
    }
    std::ifstream description(argv[1]);
    if (!description) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    const std::string text(std::istreambuf_iterator<char>(description), {});
    // Drawing comes before the folder is made, so a description that fails to parse or draw leaves
    // the disk untouched.
    const SkinPictures pictures = DrawSkin(ReadSkinLayout(text));
    const std::filesystem::path folder = argv[2];
    std::filesystem::create_directories(folder);
    for (const SkinFile& file : EncodeSkinFiles(pictures)) {
      std::ofstream out(folder / file.name, std::ios::binary);
      out.write(reinterpret_cast<const char*>(file.bytes.data()),
                static_cast<std::streamsize>(file.bytes.size()));
      // Flushing here brings out a failed open or write while it can still be reported; the
      // destructor would swallow it. Files written earlier in the loop stay.
      if (!out.flush()) throw std::runtime_error("cannot write " + (folder / file.name).string());
    }
    if (argc == 4) WritePreviews(pictures, argv[3]);
  } catch (const std::exception& error) {
    std::cerr << "draw-skin: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
