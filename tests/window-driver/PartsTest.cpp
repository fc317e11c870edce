// The parts file read as the headless shell writes it, and the parts that places name: keys by
// their tokens, never the display that happens to show a key's name.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include "tests/window-driver/Parts.h"

namespace {

// A parts file of the lines given, in a scratch file removed afterwards.
class PartsFile {
 public:
  explicit PartsFile(const std::string& text) : name_(testing::TempDir() + "parts.txt") {
    std::ofstream(name_) << text;
  }
  ~PartsFile() { std::remove(name_.c_str()); }
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

const std::string Window =
    "text\t132\t288\t494\t374\t0\n"
    "button\t209\t645\t279\t716\t0\n"
    "button\t387\t645\t458\t716\tplus\n"
    "button\t464\t567\t534\t716\tr\xC3\xB3wna si\xC4\x99\n"
    "button\t513\t150\t587\t227\tzamknij\n"
    "link\t561\t420\t588\t702\thttps://www.zyrafkowo.pl\n";

TEST(Parts, AreReadWithTheirRolesRectanglesAndNames) {
  const auto parts = ReadParts(PartsFile(Window).Name());
  ASSERT_EQ(parts.size(), 6u);
  EXPECT_EQ(parts[3].Role, "button");
  EXPECT_EQ(parts[3].Rect, (TRect{464, 567, 534, 716}));
  EXPECT_EQ(parts[3].Name, "r\xC3\xB3wna si\xC4\x99");
}

TEST(Parts, AreNamedByKeyTokensPartNamesAndRoles) {
  const auto parts = ReadParts(PartsFile(Window).Name());
  const struct {
    const char* place;
    TRect rect;
  } cases[] = {
      {"0", {209, 645, 279, 716}},  // the key, not the display that shows 0
      {"+", {387, 645, 458, 716}},       {"=", {464, 567, 534, 716}},
      {"zamknij", {513, 150, 587, 227}}, {"display", {132, 288, 494, 374}},
      {"link", {561, 420, 588, 702}},
  };
  for (const auto& c : cases) EXPECT_EQ(PartNamed(parts, c.place).Rect, c.rect) << c.place;
}

TEST(Parts, ThatAreMissingOrMalformedAreErrors) {
  const auto parts = ReadParts(PartsFile(Window).Name());
  EXPECT_THROW(
      {
        try {
          PartNamed(parts, "7");
        } catch (const std::runtime_error& error) {
          EXPECT_STREQ(error.what(), "the window has no part named '7'");
          throw;
        }
      },
      std::runtime_error);
  for (const std::string text : {"button\t1\t2\t3\t4\n", "", "button\tx\t2\t3\t4\tplus\n"}) {
    EXPECT_THROW(ReadParts(PartsFile(text).Name()), std::exception) << text;
  }
  EXPECT_THROW(ReadParts(testing::TempDir() + "no-such-parts.txt"), std::runtime_error);
}

}  // namespace
