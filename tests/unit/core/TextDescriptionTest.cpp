// The text form of a window description: reading, writing it back, and the errors of bad text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/BinaryDescription.h"
#include "core/TextDescription.h"

namespace {

using namespace std::string_literals;

const std::string SampleText = R"(// A sample with every kind of value.
object Root: TRoot
  Small = -5
  Caption = 'Zy''x'#179
  Kind = clMax
  Font.Style = [fsBold, fsItalic]
  Empty = []
  StoredItem = {
    0100 0000
    78}
  Items = <
    item
      Name = 'a'
    end
    item
    end>
  object TChild
    Tag = -129
    object Inner: TChild
    end
  end
end
)";

const std::string CanonicalText = R"(object Root: TRoot
  Small = -5
  Caption = 'Zy''x'#179
  Kind = clMax
  Font.Style = [fsBold, fsItalic]
  Empty = []
  StoredItem = {
    0100000078
  }
  Items = <
    item
      Name = 'a'
    end
    item
    end>
  object TChild
    Tag = -129
    object Inner: TChild
    end
  end
end
)";

TEST(TextDescription, ReadsEveryKindOfValue) {
  const ObjectDescription description = ParseTextDescription(SampleText, ".");
  EXPECT_EQ(description.className, "TRoot");
  EXPECT_EQ(description.name, "Root");
  ASSERT_EQ(description.properties.size(), 7u);
  EXPECT_EQ(description.properties[0].value, Value::OfInteger(-5));
  EXPECT_EQ(description.properties[1].value, Value::OfString("Zy'x\xB3"));
  EXPECT_EQ(description.properties[2].value, Value::OfIdentifier("clMax"));
  EXPECT_EQ(description.properties[3].value, Value::OfSet({"fsBold", "fsItalic"}));
  EXPECT_EQ(description.properties[4].value, Value::OfSet({}));
  EXPECT_EQ(description.properties[5].value, Value::OfBinary("\x01\x00\x00\x00\x78"s));
  EXPECT_EQ(description.properties[6].value,
            Value::OfCollection({{{"Name", Value::OfString("a")}}, {}}));
  ASSERT_EQ(description.children.size(), 1u);
  EXPECT_EQ(description.children[0].name, "");
  EXPECT_EQ(description.children[0].children[0].name, "Inner");
}

TEST(TextDescription, WritesTheCanonicalTextAndReadsItBack) {
  const ObjectDescription description = ParseTextDescription(SampleText, ".");
  EXPECT_EQ(TextOfDescription(description), CanonicalText);
  EXPECT_EQ(ParseTextDescription(CanonicalText, "."), description);
}

TEST(TextDescription, TextToBinaryToTextIsTheSameText) {
  const std::string bytes = EncodeDescription(ParseTextDescription(CanonicalText, "."));
  EXPECT_EQ(TextOfDescription(ParseDescription(bytes)), CanonicalText);
}

TEST(TextDescription, TakesBinaryDataFromAFileBesideTheText) {
  const std::filesystem::path directory = testing::TempDir();
  std::ofstream(directory / "payload.bin", std::ios::binary) << "\x01\x02\x00\xFF"s;
  const ObjectDescription description =
      ParseTextDescription("object T\n  Data = file 'payload.bin'\nend\n", directory);
  EXPECT_EQ(description.properties.at(0).value, Value::OfBinary("\x01\x02\x00\xFF"s));
}

struct BadText {
  std::string text;
  std::string message;
};

class BadTextDescription : public testing::TestWithParam<BadText> {};

TEST_P(BadTextDescription, FailsNamingTheLine) {
  try {
    ParseTextDescription(GetParam().text, testing::TempDir());
    FAIL() << "read bad text";
  } catch (const ETextError& error) {
    EXPECT_EQ(error.what(), GetParam().message);
  }
}

const BadText BadTexts[] = {
    {"", "line 1: 'object' expected"},
    {"object T\n  P = 'open\nend\n", "line 2: unterminated string"},
    {"object T\n  P = 99999999999\nend\n", "line 2: integer beyond 32 bits"},
    {"object T\n  P = 2147483648\nend\n", "line 2: integer beyond 32 bits"},
    {"object T\n  P = {0A0}\nend\n", "line 2: odd number of hexadecimal digits"},
    {"object T\n  P = {0G}\nend\n", "line 2: hexadecimal digit expected, not 'G'"},
    {"object T\n  P = [a b]\nend\n", "line 2: ',' expected"},
    {"object T\n  P = #300\nend\n", "line 2: character code above 255"},
    {"object T\n  P = file 'missing.bin'\nend\n", "line 2: cannot read the file 'missing.bin'"},
    {"object T\n  P = <\n  item\n  P = 1\n>\nend\n", "line 5: 'end' expected"},
    {"object T\n  P.Q. = 1\nend\n", "line 2: bad property name 'P.Q.'"},
    {"object T\nend\nend\n", "line 3: text after the end of the root object"},
    {"object A.B\nend\n", "line 1: bad object or class name 'A.B'"},
    {"object T\n", "line 2: 'end' expected"},
};
INSTANTIATE_TEST_SUITE_P(TextDescription, BadTextDescription, testing::ValuesIn(BadTexts));

}  // namespace
