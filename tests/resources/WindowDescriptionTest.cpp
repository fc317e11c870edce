// The compiled window description: the window's components in creation order, and the store
// Grafika whose items hold the skin bitmaps, zlib-encoded, with figures that are current; and the
// two parts that the programs carry, each with the figures of its own items.
#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/BinaryDescription.h"
#include "core/LittleEndian.h"
#include "store/Dane.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

const std::string& Compiled() {
  static const std::string bytes = ReadFile(WINDOW_DESCRIPTION);
  return bytes;
}

const ObjectDescription& Window() {
  static const ObjectDescription window = ParseDescription(Compiled());
  return window;
}

const Value* Find(const std::vector<PropertyEntry>& entries, const std::string& name) {
  for (const PropertyEntry& entry : entries) {
    if (entry.name == name) return &entry.value;
  }
  return nullptr;
}

std::int32_t LittleEndian32(const std::string& bytes, std::size_t at) {
  return static_cast<std::int32_t>(ReadUInt32LE(bytes.data() + at));
}

TEST(WindowDescription, HoldsTheWindowsComponentsInCreationOrder) {
  ASSERT_EQ(Window().className, "TZyrafkowo");
  EXPECT_EQ(Window().name, "Zyrafkowo");
  const std::vector<std::pair<std::string, std::string>> expected{
      {"Tlo", "TImage"},
      {"Pk7", "TSpeedButton"},
      {"Pk4", "TSpeedButton"},
      {"Pk5", "TSpeedButton"},
      {"Pk8", "TSpeedButton"},
      {"Pk9", "TSpeedButton"},
      {"Pk6", "TSpeedButton"},
      {"PkMnoz", "TSpeedButton"},
      {"PkDziel", "TSpeedButton"},
      {"PkUsun", "TSpeedButton"},
      {"PkWyczysc", "TSpeedButton"},
      {"PkMinus", "TSpeedButton"},
      {"PkPlus", "TSpeedButton"},
      {"PkZnak", "TSpeedButton"},
      {"PkWynik", "TSpeedButton"},
      {"Pk3", "TSpeedButton"},
      {"Pk2", "TSpeedButton"},
      {"Pk1", "TSpeedButton"},
      {"Pk0", "TSpeedButton"},
      {"PkK", "TSpeedButton"},
      {"ImgLogo", "TImage"},
      {"PkMini", "TImage"},
      {"PkX", "TImage"},
      {"Label2", "TLabel"},
      {"Label1", "TLabel"},
      {"Calc", "TLabel"},
      {"Grafika", "TDane"},
  };
  std::vector<std::pair<std::string, std::string>> components;
  for (const ObjectDescription& child : Window().children) {
    components.emplace_back(child.name, child.className);
  }
  EXPECT_EQ(components, expected);
}

struct SkinItem {
  std::string name;
  std::string level;  // the Compression entry; none for clDefault
  std::string fileName;
  std::int32_t fileSize;
  std::string zlibHeader;
};

const SkinItem SkinItems[] = {
    {"menu", "clMax", "okno.bmp", 724866, "\x78\xDA"},
    {"min0", "", "min_0.bmp", 9030, "\x78\x9C"},
    {"min1", "", "min_1.bmp", 9030, "\x78\x9C"},
    {"zam0", "", "zam_0.bmp", 10050, "\x78\x9C"},
    {"zam1", "", "zam_1.bmp", 10050, "\x78\x9C"},
    // The same drawn for twice the density, after them.
    {"menu@2x", "clMax", "okno_2x.bmp", 2894814, "\x78\xDA"},
    {"min0@2x", "", "min_0_2x.bmp", 35958, "\x78\x9C"},
    {"min1@2x", "", "min_1_2x.bmp", 35958, "\x78\x9C"},
    {"zam0@2x", "", "zam_0_2x.bmp", 40038, "\x78\x9C"},
    {"zam1@2x", "", "zam_1_2x.bmp", 40038, "\x78\x9C"},
};

// A store of the descriptions that the build makes, and which of the skin items it holds.
struct StoreCase {
  const char* what;
  std::string file;
  std::size_t first;  // its first item in SkinItems
  std::size_t count;
};

void PrintTo(const StoreCase& store, std::ostream* os) { *os << store.what; }

// The store that a description holds: the window's component Grafika, or the whole description
// where it is a store alone.
const ObjectDescription& StoreOf(const ObjectDescription& description) {
  return description.className == "TDane" ? description : description.children.back();
}

// The whole description holds the skin bitmaps at both densities; the programs carry it without
// those for twice the density, and those apart. Each store's figures are those of its own items.
class SkinStore : public testing::TestWithParam<StoreCase> {};

TEST_P(SkinStore, HoldsItsSkinBitmapsWithCurrentFigures) {
  const StoreCase& expected = GetParam();
  const ObjectDescription description = ParseDescription(ReadFile(expected.file));
  const ObjectDescription& store = StoreOf(description);
  ASSERT_EQ(store.className, "TDane");
  EXPECT_EQ(store.name, "Grafika");
  const Value* items = Find(store.properties, "StoredItems");
  ASSERT_NE(items, nullptr);
  ASSERT_EQ(items->items.size(), expected.count);
  std::int32_t size = 0;
  std::int32_t originalSize = 0;
  for (std::size_t i = 0; i < expected.count; ++i) {
    const SkinItem& skin = SkinItems[expected.first + i];
    const std::vector<PropertyEntry>& item = items->items[i];
    EXPECT_EQ(Find(item, "Name")->text, skin.name);
    EXPECT_EQ(Find(item, "FileName")->text, skin.fileName);
    const Value* level = Find(item, "Compression");
    EXPECT_EQ(level != nullptr ? level->text : "", skin.level) << skin.name;
    EXPECT_EQ(Find(item, "FileSize")->integer, skin.fileSize) << skin.name;

    const std::string& payload = Find(item, "StoredItem")->text;
    const std::int32_t held = LittleEndian32(payload, 0);
    ASSERT_EQ(payload.size(), static_cast<std::size_t>(held) + 4) << skin.name;
    EXPECT_EQ(payload.substr(4, 2), skin.zlibHeader) << skin.name;
    std::string inflated(static_cast<std::size_t>(skin.fileSize) + 4, '\0');
    uLongf length = inflated.size();
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(inflated.data()), &length,
                         reinterpret_cast<const Bytef*>(payload.data() + 4), payload.size() - 4),
              Z_OK)
        << skin.name;
    EXPECT_EQ(length, inflated.size()) << skin.name;
    EXPECT_EQ(LittleEndian32(inflated, 0), skin.fileSize) << skin.name;
    EXPECT_EQ(inflated.substr(4, 2), "BM") << skin.name;

    // The entries for information only must tell the truth; scripts/draw-skin updates them.
    EXPECT_EQ(Find(item, "Size")->integer, held) << skin.name << ": run scripts/draw-skin";
    EXPECT_EQ(Find(item, "Ratio")->text, RatioText(held, skin.fileSize))
        << skin.name << ": run scripts/draw-skin";
    size += held;
    originalSize += skin.fileSize;
  }
  EXPECT_EQ(Find(store.properties, "OriginalSize")->integer, originalSize);
  EXPECT_EQ(Find(store.properties, "Size")->integer, size) << "run scripts/draw-skin";
  EXPECT_EQ(Find(store.properties, "Ratio")->text, RatioText(size, originalSize));
}

const StoreCase StoreCases[] = {
    {"the whole description", WINDOW_DESCRIPTION, 0, 10},
    {"the description that the programs carry", PROGRAM_DESCRIPTION "/TZyrafkowo.bin", 0, 5},
    {"the pictures for twice the density apart", PROGRAM_DESCRIPTION "/grafika-2x.bin", 5, 5},
};
INSTANTIATE_TEST_SUITE_P(WindowDescription, SkinStore, testing::ValuesIn(StoreCases));

TEST(WindowDescription, MenusPayloadStandsAsABinaryValueAfterItsName) {
  const std::string name =
      "\x0A"
      "StoredItem\x0A";
  // The item's name: a string of four characters.
  const std::size_t menu = Compiled().find(std::string("\x04\x04\0\0\0menu", 9));
  ASSERT_NE(menu, std::string::npos);
  const std::size_t at = Compiled().find(name, menu);
  ASSERT_NE(at, std::string::npos);
  const std::int32_t length = LittleEndian32(Compiled(), at + name.size());
  const std::int32_t held = LittleEndian32(Compiled(), at + name.size() + 4);
  EXPECT_EQ(length, held + 4);
  EXPECT_EQ(Compiled().substr(at + name.size() + 8, 2), "\x78\xDA");
}

}  // namespace
