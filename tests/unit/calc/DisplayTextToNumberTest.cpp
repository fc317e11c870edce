// Reading display texts: what they read as, and which texts are not numbers.
#include <gtest/gtest.h>

#include <string>

#include "calc/Exception.h"
#include "calc/NumberText.h"
#include "tests/unit/calc/ExtendedValues.h"

namespace {

struct ReadCase {
  std::string text;
  Extended value;
};

class ReadsAs : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadsAs, TheNearestExtendedValue) {
  const Extended value = DisplayTextToNumber(GetParam().text);
  EXPECT_EQ(value, GetParam().value) << GetParam().text;
  // Floating-point equality treats 0 and -0 as equal, so the sign needs its own check for cases
  // such as "-0" and "-,".
  EXPECT_EQ(value.IsNegative(), GetParam().value.IsNegative()) << GetParam().text;
}

std::string Repeat(const std::string& part, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += part;
  return text;
}

// Expected values that a double cannot hold exactly are computed as Extended quotients: 0,1 is 1 /
// 10, because the literal 0.1 would already be rounded to double precision. An exponent mark
// without digits counts as exponent 0, so "1E-" reads as 1. Long digit runs are scaled before any
// range check: 1 with 4000 zeros and E-4000 is 1.
const ReadCase ReadableTexts[] = {
    {"12", 12.0},
    {" 7 ", 7.0},
    {"+3", 3.0},
    {"0,1", Extended(1.0) / Extended(10.0)},
    {"5,", 5.0},
    {",5", 0.5},
    {"-,5", -0.5},
    {",", 0.0},
    {"-,", -0.0},
    {"-0", -0.0},
    {"1,5E-7", Extended(15.0) / Extended(1e8)},
    {"1e3", 1000.0},
    {"1E", 1.0},
    {"1E-", 1.0},
    {"1E+", 1.0},
    {",E5", 0.0},
    {"1,5E-73", Extended::FromFields(false, 0x3F0D, 0x87B1A07413B7FE1E)},
    {"-1E1", -10.0},
    {"1E500", Extended::FromFields(false, 0x467B, 0xF9B2FF649B8695D7)},
    {"1E999", Extended::FromFields(false, 0x4CF5, 0xC2D7C194B0FE2338)},
    {"1E0000000000000000000000000000012", 1e12},
    {"1,1E4932", Extended::FromFields(false, 0x7FFE, 0xECB12AED7F5875E1)},
    {"05", 5.0},
    {"1" + std::string(4000, '0') + "E-4000", 1.0},
    {"0," + Repeat("3", 100000), Extended(1.0) / Extended(3.0)},
    {Repeat("9", 4000) + "," + Repeat("9", 4000) + "E-4000", 1.0},
    // The denormals, down to half the smallest one, which ties to zero.
    {"3,6451995318824746025E-4951", SmallestDenormalExtended},
    {"1,8225997659412373012E-4951", 0.0},
    {"1,8225997659412373013E-4951", SmallestDenormalExtended},
    {"-," + Repeat("0", 5000) + "1", -0.0},
    {"0," + std::string(330, '0') + "1", Extended::FromFields(false, 0x3BB3, 0xADDCB9E83C6B1794)},
    {"1,18973149535723176502E4932", LargestExtended},
};
INSTANTIATE_TEST_SUITE_P(DisplayTextToNumber, ReadsAs, testing::ValuesIn(ReadableTexts));

class NotANumber : public testing::TestWithParam<std::string> {};

// The message must quote the text untrimmed, blanks and control characters included. An exception
// of another type is not caught here and fails the test.
TEST_P(NotANumber, IsRejectedQuotingTheWholeText) {
  const std::string& text = GetParam();
  try {
    DisplayTextToNumber(text);
    FAIL() << "read '" << text << "'";
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.Message(), "'" + text + "' is not a valid floating point value");
  }
}

// Blanks around a number are accepted, but a tab, a newline or an inner blank is not. Overflow is
// rejected after rounding: 1,18973149535723176502E4932 still reads as the largest value, while the
// ending 506 lies past the midpoint to the next step. "1E-5000" is rejected, although 5000 zeros
// after the comma quietly read as zero.
const std::string NotNumberTexts[] = {
    "",
    " ",
    "-",
    "+",
    "E5",
    "- 3",
    "1 000",
    "1.5",
    "1,2,3",
    "1E15,",
    "1E5000",
    "1E-5000",
    "1,2E4932",
    "1E4999",
    "1E4933",
    "--1",
    "1E--1",
    "\t1",
    "1\n",
    "INF",
    "NAN",
    "1,5E-7x",
    "1" + std::string(4933, '0'),
    "1,18973149535723176506E4932",
};
INSTANTIATE_TEST_SUITE_P(DisplayTextToNumber, NotANumber, testing::ValuesIn(NotNumberTexts));

}  // namespace
