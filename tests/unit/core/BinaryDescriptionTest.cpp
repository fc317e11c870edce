// The binary form of a window description: its bytes, round trips, and damaged input.
#include <gtest/gtest.h>

#include <string>

#include "core/BinaryDescription.h"
#include "core/Errors.h"

namespace {

using namespace std::string_literals;

// One object with a value of every kind and one child.
ObjectDescription Sample() {
  ObjectDescription child{"TChild", "", {{"Tag", Value::OfInteger(-129)}}, {}};
  return ObjectDescription{
      "TRoot",
      "Root",
      {
          {"Small", Value::OfInteger(-5)},
          {"Medium", Value::OfInteger(430)},
          {"Large", Value::OfInteger(8794333)},
          {"Caption", Value::OfString("Zy\xB3")},
          {"Kind", Value::OfIdentifier("clMax")},
          {"Font.Style", Value::OfSet({"fsBold", "fsItalic"})},
          {"StoredItem", Value::OfBinary("\x01\x00\x00\x00\x78"s)},
          {"Items", Value::OfCollection({{{"Name", Value::OfString("a")}}, {}})},
      },
      {child},
  };
}

const std::string SampleBytes =
    "RWD1"
    "\x05TRoot\x04Root"
    "\x05Small\x01\xFB"
    "\x06Medium\x02\xAE\x01"
    "\x05Large\x03\xDD\x30\x86\x00"
    "\x07"
    "Caption\x04\x03\x00\x00\x00Zy\xB3"
    "\x04Kind\x05\x05"
    "clMax"
    "\x0A"
    "Font.Style\x06\x06"
    "fsBold\x08"
    "fsItalic\x00"
    "\x0AStoredItem\x0A\x05\x00\x00\x00\x01\x00\x00\x00\x78"
    "\x05Items\x07\x01\x04Name\x04\x01\x00\x00\x00"
    "a\x00\x01\x00\x00"
    "\x00"
    "\x06TChild\x00\x03Tag\x02\x7F\xFF\x00\x00"
    "\x00"s;

TEST(BinaryDescription, WritesEveryValueKindAsDocumented) {
  EXPECT_EQ(EncodeDescription(Sample()), SampleBytes);
}

TEST(BinaryDescription, ReadsBackWhatItWrote) {
  EXPECT_EQ(ParseDescription(SampleBytes), Sample());
}

TEST(BinaryDescription, EveryCutShortDescriptionFails) {
  for (std::size_t length = 0; length < SampleBytes.size(); ++length) {
    EXPECT_THROW(ParseDescription(SampleBytes.substr(0, length)), EReadError) << length;
  }
}

struct BadCase {
  std::string bytes;
  std::string message;
};

class DamagedDescription : public testing::TestWithParam<BadCase> {};

TEST_P(DamagedDescription, FailsSayingWhatIsWrong) {
  try {
    ParseDescription(GetParam().bytes);
    FAIL() << "read a damaged description";
  } catch (const EReadError& error) {
    EXPECT_EQ(error.what(), GetParam().message);
  }
}

std::string Nested(int depth) {
  std::string bytes = "RWD1";
  for (int i = 0; i < depth; ++i) bytes += "\x01T\x00\x00"s;
  for (int i = 0; i < depth; ++i) bytes += '\0';
  return bytes;
}

const BadCase DamagedCases[] = {
    {"TPF0\x01T\x00\x00\x00"s, "Invalid window description: wrong signature"},
    {"RW"s, "Stream read error"},
    {"RWD1\x01T\x00\x01P\x04\xFF\xFF\x00\x00"s, "Stream read error"},
    {"RWD1\x01T\x00\x01P\x04\xFF\xFF\xFF\xFF\x00\x00"s,
     "Invalid window description: negative length -1"},
    {"RWD1\x01T\x00\x01P\x0A\x00\x00\x00\x10"s, "Stream read error"},
    {"RWD1\x01T\x00\x01P\x09\x00\x00"s, "Invalid window description: unknown value type 9 of P"},
    {"RWD1\x01T\x00\x01P\x07\x02\x00\x00\x00"s, "Invalid window description: bad item marker in P"},
    {"RWD1\x01T\x00\x00\x00!"s,
     "Invalid window description: bytes after the end of the root object"},
    {"RWD1\x01"
     "1\x00\x00\x00"s,
     "Invalid window description: bad class name '1'"},
    {"RWD1\x01T\x01-\x00\x00"s, "Invalid window description: bad object name '-'"},
    {"RWD1\x01T\x00\x02P.\x01\x00\x00\x00"s, "Invalid window description: bad property name 'P.'"},
    {"RWD1\x01T\x00\x01P\x05\x01 \x00\x00"s, "Invalid window description: bad identifier ' '"},
    {"RWD1\x01T\x00\x00\x00\x00"s,
     "Invalid window description: bytes after the end of the root object"},
    {Nested(33), "Invalid window description: nested deeper than 32 levels"},
};
INSTANTIATE_TEST_SUITE_P(BinaryDescription, DamagedDescription, testing::ValuesIn(DamagedCases));

// Where the sample cut short at each length stops, and what it says was to come there.
struct CutCase {
  std::size_t length;
  std::size_t offset;
  std::string expected;
};

const CutCase CutCases[] = {
    {2, 0, "the signature RWD1"},
    {4, 4, "the class name of the root object"},
    {10, 10, "the name of an object of class TRoot"},
    {15, 15, "a property of 'Root' (TRoot) or the end of its properties"},
    {21, 21, "the type of the value of 'Small' of 'Root' (TRoot)"},
    {22, 22, "the value of 'Small' of 'Root' (TRoot)"},
    {58, 53, "the value of 'Caption' of 'Root' (TRoot)"},
    {88, 84, "a member of the set 'Font.Style' of 'Root' (TRoot) or its end"},
    {138, 136, "the value of 'Items[0].Name' of 'Root' (TRoot)"},
    {142, 142, "an item of the collection 'Items' of 'Root' (TRoot) or its end"},
    {146, 146, "a child of 'Root' (TRoot) or the end of its children"},
    {150, 147, "the class name of a child of 'Root' (TRoot)"},
    {154, 154, "a property of the unnamed TChild or the end of its properties"},
    {163, 163, "a child of 'Root' (TRoot) or the end of its children"},
};

TEST(BinaryDescription, ACutShortDescriptionSaysWhereItStoppedAndWhatWasToCome) {
  for (const CutCase& cut : CutCases) {
    try {
      ParseDescription(SampleBytes.substr(0, cut.length));
      ADD_FAILURE() << "read the sample cut to " << cut.length << " bytes";
    } catch (const EDescriptionReadError& error) {
      EXPECT_STREQ(error.what(), "Stream read error") << cut.length;
      EXPECT_EQ(error.Offset(), cut.offset) << cut.length;
      EXPECT_EQ(error.Size(), cut.length);
      EXPECT_EQ(error.Expected(), cut.expected) << cut.length;
    }
  }
}

TEST(BinaryDescription, ADamagedDescriptionSaysWhereTheDamageIs) {
  try {
    ParseDescription("RWD1\x01T\x00\x01P\x07\x01\x00\x02\x00\x00"s);
    FAIL() << "read a bad item marker";
  } catch (const EDescriptionReadError& error) {
    EXPECT_STREQ(error.what(), "Invalid window description: bad item marker in P");
    EXPECT_EQ(error.Offset(), 12u);
    EXPECT_EQ(error.Expected(), "an item of the collection 'P' of the unnamed T or its end");
  }
}

TEST(BinaryDescription, NestingUpToTheLimitIsRead) {
  const ObjectDescription root = ParseDescription(Nested(32));
  int depth = 1;
  for (const ObjectDescription* object = &root;; object = &object->children[0], ++depth) {
    EXPECT_EQ(object->className, "T");
    EXPECT_TRUE(object->name.empty());
    EXPECT_TRUE(object->properties.empty());
    if (object->children.empty()) break;
    ASSERT_EQ(object->children.size(), 1u) << "at depth " << depth;
  }
  EXPECT_EQ(depth, 32);
}

TEST(BinaryDescription, RefusesToWriteWhatItCouldNotRead) {
  ObjectDescription description{"TRoot", "", {{"Bad name", Value::OfInteger(1)}}, {}};
  EXPECT_THROW(EncodeDescription(description), EWriteError);
  description.properties = {{"P", Value::OfIdentifier("two words")}};
  EXPECT_THROW(EncodeDescription(description), EWriteError);
  description.properties.clear();
  description.className = "";
  EXPECT_THROW(EncodeDescription(description), EWriteError);
}

}  // namespace
