// PNG previews of the skin for looking at it: as drawn, with the cut-out shown, and enlarged.
#pragma once

#include <filesystem>

#include "tools/skin/SkinArt.h"

// Writes window.png (as drawn), window-shape.png (the key colour as a checkerboard),
// buttons.png (both buttons resting and lit, four times enlarged, on a checkerboard) and
// icon.png (the icon six times enlarged) and wizard.png (the setup program's picture, twice
// enlarged) into the folder.
void WritePreviews(const SkinPictures& pictures, const std::filesystem::path& folder);
