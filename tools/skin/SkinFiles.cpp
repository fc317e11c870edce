// The skin's file names and formats: the window at 24 bits, the buttons at 32, the icon, and the
// setup program's picture at 24 bits.
#include "tools/skin/SkinFiles.h"

#include "tools/skin/WindowsBitmap.h"

std::vector<SkinFile> EncodeSkinFiles(const SkinPictures& pictures) {
  return {
      {"okno.bmp", EncodeBitmapFile(pictures.window, 24)},
      {"min_0.bmp", EncodeBitmapFile(pictures.minimiseRest, 32)},
      {"min_1.bmp", EncodeBitmapFile(pictures.minimiseLit, 32)},
      {"zam_0.bmp", EncodeBitmapFile(pictures.closeRest, 32)},
      {"zam_1.bmp", EncodeBitmapFile(pictures.closeLit, 32)},
      {"Liczmanek.ico", EncodeIconFile(pictures.icon)},
      {"kreator.bmp", EncodeBitmapFile(pictures.wizard, 24)},
      {"okno_2x.bmp", EncodeBitmapFile(pictures.twice.window, 24)},
      {"min_0_2x.bmp", EncodeBitmapFile(pictures.twice.minimiseRest, 32)},
      {"min_1_2x.bmp", EncodeBitmapFile(pictures.twice.minimiseLit, 32)},
      {"zam_0_2x.bmp", EncodeBitmapFile(pictures.twice.closeRest, 32)},
      {"zam_1_2x.bmp", EncodeBitmapFile(pictures.twice.closeLit, 32)},
  };
}
