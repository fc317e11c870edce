// Reading the committed skin files for the tests: raw bytes, little-endian fields and pixels; and
// where the window description puts the parts that the pictures must show.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/skin/Picture.h"

using Bytes = std::vector<std::uint8_t>;

// The bytes of a file in resources/skin.
Bytes ReadSkinFile(const std::string& name);

std::uint16_t U16At(const Bytes& bytes, std::size_t offset);
std::uint32_t U32At(const Bytes& bytes, std::size_t offset);
std::int32_t I32At(const Bytes& bytes, std::size_t offset);

// The pixels of a bitmap file as its own headers describe them (24 or 32 bits, bottom-up rows).
Picture DecodeBitmapFile(const Bytes& file);

// The pixels of the one 24-bit image of an icon file; its height is half the header's.
Picture DecodeIconFile(const Bytes& file);

// The colour outside the window's shape: red 221, green 48, blue 134.
inline constexpr Rgb kCutOutColour{221, 48, 134};

int SquaredDistance(Rgb a, Rgb b);
// Brightness in thousandths of a channel step: 299 red + 587 green + 114 blue.
int Luma(Rgb colour);
bool IsKey(Rgb colour);

// The named picture from resources/skin, decoded.
const Picture& SkinPicture(const std::string& name);

// Where the window description's text puts a component, in pixels in the window.
struct ComponentRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};
ComponentRect ComponentPlace(const std::string& name);
