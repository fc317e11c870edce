// Reading the committed skin files, independently of the generator's own writer.
#include "tests/skin/SkinFileReader.h"

#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

#include "core/DescriptionBounds.h"
#include "core/LittleEndian.h"
#include "core/TextDescription.h"

// Turns the committed skin files into pixels, and the window description into component positions,
// for tests to compare against. A file is read whole, U16At, U32At and I32At take header fields
// out of its bytes with a bounds check, and DecodeRows converts the pixel rows that those fields
// describe. SkinPicture and ComponentPlace keep their results for the rest of the run. A file that
// cannot be read throws.
Bytes ReadSkinFile(const std::string& name) {
  const std::string path = std::string(SKIN_FOLDER) + "/" + name;
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::uint16_t U16At(const Bytes& bytes, std::size_t offset) {
  if (offset + 2 > bytes.size()) throw std::out_of_range("a field past the end of the file");
  return ReadUInt16LE(bytes.data() + offset);
}

std::uint32_t U32At(const Bytes& bytes, std::size_t offset) {
  if (offset + 4 > bytes.size()) throw std::out_of_range("a field past the end of the file");
  return ReadUInt32LE(bytes.data() + offset);
}

std::int32_t I32At(const Bytes& bytes, std::size_t offset) {
  return static_cast<std::int32_t>(U32At(bytes, offset));
}

namespace {

// Rows of blue, green, red (and a fourth byte) from the bottom row up, each padded to 4 bytes.
Picture DecodeRows(const Bytes& bytes, std::size_t start, int width, int height, int bitsPerPixel) {
  const std::size_t pixelSize = bitsPerPixel / 8;
  // Rounds a row up to a multiple of 4 bytes: 430 pixels of 3 bytes take 1290, stored as 1292.
  const std::size_t rowSize = (width * pixelSize + 3) / 4 * 4;
  // One check covers all the rows, because the indexing in the loop below has none of its own.
  if (start + rowSize * height > bytes.size()) throw std::out_of_range("pixel rows cut short");
  Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    // Rows are stored bottom first, so y = 0 of a 48-row image is found 47 rows after the start.
    const std::size_t row = start + rowSize * (height - 1 - y);
    for (int x = 0; x < width; ++x) {
      const std::size_t at = row + x * pixelSize;
      picture.At(x, y) = Rgb{bytes[at + 2], bytes[at + 1], bytes[at]};
    }
  }
  return picture;
}

}  // namespace

Picture DecodeBitmapFile(const Bytes& file) {
  return DecodeRows(file, U32At(file, 10), I32At(file, 18), I32At(file, 22), U16At(file, 28));
}

// The directory entry's field at 18 locates the image, and the pixel rows follow its header: 22 +
// 40 = 62 for the icon that IconTest describes. Halving the header's 96 leaves the 48 colour rows
// and keeps the mask rows out.
Picture DecodeIconFile(const Bytes& file) {
  const std::size_t image = U32At(file, 18);
  const std::size_t headerSize = U32At(file, image);
  return DecodeRows(file, image + headerSize, I32At(file, image + 4), I32At(file, image + 8) / 2,
                    U16At(file, image + 14));
}

// Callers compare this with a squared margin, which saves the root. The largest result, 3 * 255 *
// 255 = 195075, fits an int.
int SquaredDistance(Rgb a, Rgb b) {
  const int red = a.red - b.red, green = a.green - b.green, blue = a.blue - b.blue;
  return red * red + green * green + blue * blue;
}

int Luma(Rgb colour) { return 299 * colour.red + 587 * colour.green + 114 * colour.blue; }

bool IsKey(Rgb colour) { return colour == kCutOutColour; }

// Decodes a file on its first request only. The returned reference stays valid through later calls
// because a std::map does not move its elements when it grows. A failed read throws before
// anything is stored, so the next call tries again.
const Picture& SkinPicture(const std::string& name) {
  static std::map<std::string, Picture> decoded;
  auto found = decoded.find(name);
  if (found == decoded.end()) {
    const Bytes file = ReadSkinFile(name);
    found =
        decoded
            .emplace(name, name.ends_with(".ico") ? DecodeIconFile(file) : DecodeBitmapFile(file))
            .first;
  }
  return found->second;
}

ComponentRect ComponentPlace(const std::string& name) {
  // Parsed on the first call; if that throws, the static stays uninitialised and the next call
  // parses again.
  static const std::vector<ObjectBounds> components = [] {
    std::ifstream file(WINDOW_DESCRIPTION_TEXT);
    if (!file) throw std::runtime_error("cannot read " + std::string(WINDOW_DESCRIPTION_TEXT));
    const std::string text(std::istreambuf_iterator<char>(file), {});
    return ChildBounds(
        ParseTextDescription(text, [](const std::string&) { return std::string(); }));
  }();
  for (const ObjectBounds& component : components) {
    if (component.name == name) {
      return ComponentRect{component.left, component.top, component.width, component.height};
    }
  }
  throw std::runtime_error("the window description has no component " + name);
}
