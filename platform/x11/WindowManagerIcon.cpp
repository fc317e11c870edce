// An icon file's pictures: each is a bitmap's information header and pixels, twice as high as the
// picture (its colours, then its 1-bit mask), which are read as the bitmap file they would make.
#include "platform/x11/WindowManagerIcon.h"

#include <cstdint>
#include <string>

#include "core/LittleEndian.h"
#include "core/Stream.h"
#include "ui/Bitmap.h"

namespace {

[[noreturn]] void Invalid(const std::string& why) {
  throw EInvalidGraphic("Icon image is not valid: " + why);
}

constexpr std::size_t DirectorySize = 6;
constexpr std::size_t EntrySize = 16;
constexpr std::size_t InfoHeaderSize = 40;

void PutUInt32LE(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    bytes[at++] = static_cast<char>(value >> shift & 0xFF);
}

// Appends the picture of one image of the file: its colours through the bitmap reader, its mask
// here.
void AppendPicture(std::string_view image, std::vector<unsigned long>& icon) {
  if (image.size() < InfoHeaderSize) Invalid("an image too short for its header");
  const std::uint32_t infoSize = ReadUInt32LE(image.data());
  const auto doubledHeight = static_cast<std::int32_t>(ReadUInt32LE(image.data() + 8));
  if (infoSize < InfoHeaderSize || infoSize > image.size())
    Invalid("an image header of " + std::to_string(infoSize) + " bytes");
  if (doubledHeight <= 0 || doubledHeight % 2 != 0)
    Invalid("an image " + std::to_string(doubledHeight) + " rows high with its mask");
  const std::int32_t height = doubledHeight / 2;

  // The bitmap file of the colours: a file header, then the image with its own height.
  std::string file = "BM" + std::string(12, '\0') + std::string(image);
  PutUInt32LE(file, 2, static_cast<std::uint32_t>(file.size()));
  PutUInt32LE(file, 10, 14 + infoSize);
  PutUInt32LE(file, 14 + 8, static_cast<std::uint32_t>(height));
  TMemoryStream stream;
  stream.Write(file.data(), file.size());
  stream.SetPosition(0);
  TBitmap colours;
  colours.LoadFromStream(stream);

  // The mask follows the colours, rows bottom-up, each padded to 4 bytes; a set bit is see-through.
  const int width = colours.Width();
  const std::size_t maskRow = (static_cast<std::size_t>(width) + 31) / 32 * 4;
  const std::size_t maskStart = stream.Position() - 14;
  if (maskStart + maskRow * static_cast<std::size_t>(height) > image.size())
    Invalid("a mask beyond the end of its image");
  icon.push_back(static_cast<unsigned long>(width));
  icon.push_back(static_cast<unsigned long>(height));
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint8_t*>(image.data()) + maskStart +
                      maskRow * static_cast<std::size_t>(height - 1 - y);
    for (int x = 0; x < width; ++x) {
      const bool seeThrough = (row[x / 8] >> (7 - x % 8) & 1) != 0;
      icon.push_back(seeThrough ? 0ul : 0xFF000000ul | colours.Pixel(x, y));
    }
  }
}

}  // namespace

std::vector<unsigned long> WindowManagerIcon(std::string_view iconFile) {
  if (iconFile.size() < DirectorySize || ReadUInt16LE(iconFile.data()) != 0 ||
      ReadUInt16LE(iconFile.data() + 2) != 1)
    Invalid("no icon directory");
  const std::size_t count = ReadUInt16LE(iconFile.data() + 4);
  if (count == 0) Invalid("no pictures");
  if (iconFile.size() < DirectorySize + count * EntrySize) Invalid("a directory beyond the end");
  std::vector<unsigned long> icon;
  for (std::size_t index = 0; index < count; ++index) {
    const char* entry = iconFile.data() + DirectorySize + index * EntrySize;
    const std::uint64_t size = ReadUInt32LE(entry + 8);
    const std::uint64_t offset = ReadUInt32LE(entry + 12);
    if (offset + size > iconFile.size()) Invalid("an image beyond the end of the file");
    AppendPicture(iconFile.substr(offset, size), icon);
  }
  return icon;
}
