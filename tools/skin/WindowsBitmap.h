// Writing pictures as Windows bitmap files (.bmp, 24 or 32 bits per pixel) and as an icon (.ico).
#pragma once

#include <cstdint>
#include <vector>

#include "tools/skin/Picture.h"

// An uncompressed bitmap file with a BITMAPINFOHEADER, rows bottom-up; bitsPerPixel is 24 (rows
// padded to 4 bytes) or 32 (the fourth byte of every pixel 255).
std::vector<std::uint8_t> EncodeBitmapFile(const Picture& picture, int bitsPerPixel);

// An icon file holding this one picture (at most 255 x 255) as a 24-bit image with an AND mask
// whose bits are all clear, so that every pixel shows.
std::vector<std::uint8_t> EncodeIconFile(const Picture& picture);
