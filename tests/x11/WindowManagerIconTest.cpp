// The taskbar icon read from icon files as the skin generator writes them: the program's icon
// pixel for pixel, a pixel that the mask hides, and files that are not such icons.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/x11/WindowManagerIcon.h"
#include "tools/skin/SkinArt.h"
#include "tools/skin/WindowsBitmap.h"
#include "ui/Bitmap.h"

namespace {

std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// What _NET_WM_ICON holds for an opaque picture.
std::vector<unsigned long> Opaque(const Picture& picture) {
  std::vector<unsigned long> icon{static_cast<unsigned long>(picture.width),
                                  static_cast<unsigned long>(picture.height)};
  for (const Rgb& pixel : picture.pixels)
    icon.push_back(0xFF000000ul | pixel.red << 16 | pixel.green << 8 | pixel.blue);
  return icon;
}

// Two columns, three rows, no two pixels alike: a turned or mirrored reading shows.
Picture SmallPicture() {
  Picture picture(2, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 2; ++x)
      picture.At(x, y) = Rgb{static_cast<std::uint8_t>(40 * y + 10 * x), 7, 200};
  return picture;
}

// The small picture's file: one entry, its image at 22; 40 bytes of header, three rows of colours
// of 8 bytes, then three mask rows of 4 bytes, bottom-up.
constexpr std::size_t SmallImage = 22;
constexpr std::size_t SmallMask = SmallImage + 40 + 3 * 8;

TEST(WindowManagerIconTest, GivesTheProgramsIconOpaqueRowsFromTheTop) {
  const Picture icon = DrawIcon(48);
  EXPECT_EQ(WindowManagerIcon(Text(EncodeIconFile(icon))), Opaque(icon));
}

TEST(WindowManagerIconTest, APixelTheMaskHidesIsTransparent) {
  std::string file = Text(EncodeIconFile(SmallPicture()));
  file[SmallMask + 2 * 4] = static_cast<char>(0x40);  // the top row's second pixel
  std::vector<unsigned long> expected = Opaque(SmallPicture());
  expected[2 + 1] = 0;
  EXPECT_EQ(WindowManagerIcon(file), expected);
}

struct BrokenIcon {
  std::string name;
  std::string file;
  std::string message;
};

void PrintTo(const BrokenIcon& icon, std::ostream* out) { *out << icon.name; }

std::string SmallFileWith(std::size_t at, std::uint8_t value) {
  std::string file = Text(EncodeIconFile(SmallPicture()));
  file[at] = static_cast<char>(value);
  return file;
}

std::vector<BrokenIcon> BrokenIcons() {
  const std::string small = Text(EncodeIconFile(SmallPicture()));
  std::string shortMask = small.substr(0, small.size() - 4);
  shortMask[6 + 8] = static_cast<char>(small[6 + 8] - 4);  // the entry's size says so too
  return {
      {"empty", "", "Icon image is not valid: no icon directory"},
      {"cursor", SmallFileWith(2, 2), "Icon image is not valid: no icon directory"},
      {"no pictures", SmallFileWith(4, 0), "Icon image is not valid: no pictures"},
      {"directory cut", small.substr(0, 12), "Icon image is not valid: a directory beyond the end"},
      {"image cut", small.substr(0, small.size() - 1),
       "Icon image is not valid: an image beyond the end of the file"},
      {"odd height", SmallFileWith(SmallImage + 8, 5),
       "Icon image is not valid: an image 5 rows high with its mask"},
      {"mask cut", shortMask, "Icon image is not valid: a mask beyond the end of its image"},
      {"256 colours", SmallFileWith(SmallImage + 14, 8),
       "Bitmap image is not valid: 8 bits per pixel"},
  };
}

class BrokenIconTest : public testing::TestWithParam<BrokenIcon> {};

INSTANTIATE_TEST_SUITE_P(Files, BrokenIconTest, testing::ValuesIn(BrokenIcons()));

TEST_P(BrokenIconTest, IsRefusedSayingWhy) {
  try {
    WindowManagerIcon(GetParam().file);
    FAIL() << "read as an icon";
  } catch (const EInvalidGraphic& error) {
    EXPECT_EQ(error.what(), GetParam().message);
  }
}

}  // namespace
