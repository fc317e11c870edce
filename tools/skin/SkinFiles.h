// The skin's committed files: their names and the bytes the generator writes into them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/skin/SkinArt.h"

struct SkinFile {
  std::string name;
  std::vector<std::uint8_t> bytes;
};

// okno.bmp, min_0.bmp, min_1.bmp, zam_0.bmp, zam_1.bmp, Liczmanek.ico, kreator.bmp, and the window
// and buttons at twice the density, okno_2x.bmp to zam_1_2x.bmp, in that order.
std::vector<SkinFile> EncodeSkinFiles(const SkinPictures& pictures);
