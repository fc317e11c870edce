// The committed skin files are exactly what the generator draws now, on every run. The bytes are
// those of this machine's Cairo, FreeType and DejaVu fonts (Debian 12's): another machine's may
// draw other pixels, and its drawing is then not a reason to redraw the committed art.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/skin/SkinFileReader.h"
#include "tools/skin/SkinArt.h"
#include "tools/skin/SkinFiles.h"

namespace {

// The layout that the window description gives the skin.
SkinLayout DescribedLayout() {
  std::ifstream file(WINDOW_DESCRIPTION_TEXT);
  const std::string text(std::istreambuf_iterator<char>(file), {});
  return ReadSkinLayout(text);
}

// The skin as the generator draws it now, laid out by the window description.
SkinPictures Drawn() { return DrawSkin(DescribedLayout()); }

TEST(Regeneration, CutsOutTheColourThatTheDescriptionNames) {
  EXPECT_EQ(DescribedLayout().keyColour, kCutOutColour);
  EXPECT_EQ(Drawn().window.At(0, 0), kCutOutColour);
}

TEST(Regeneration, CommittedFilesEqualWhatTheGeneratorDraws) {
  const std::vector<SkinFile> drawn = EncodeSkinFiles(Drawn());
  ASSERT_EQ(drawn.size(), 12u);
  for (const SkinFile& file : drawn) {
    // Compared as counts first, so that a failure stays short.
    const Bytes committed = ReadSkinFile(file.name);
    ASSERT_EQ(committed.size(), file.bytes.size()) << file.name;
    EXPECT_TRUE(committed == file.bytes)
        << file.name << " differs from what this machine draws. After changing the drawing, run "
        << "scripts/draw-skin and commit the pictures; if the drawing is unchanged, this machine's "
        << "Cairo, FreeType or DejaVu fonts are not Debian 12's, and the committed art stays.";
  }
}

TEST(Regeneration, DrawingTwiceGivesTheSameBytes) {
  const std::vector<SkinFile> first = EncodeSkinFiles(Drawn());
  const std::vector<SkinFile> second = EncodeSkinFiles(Drawn());
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t file = 0; file < first.size(); ++file) {
    EXPECT_EQ(first[file].name, second[file].name);
    EXPECT_TRUE(first[file].bytes == second[file].bytes) << first[file].name;
  }
}

}  // namespace
