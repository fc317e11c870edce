// Reading display texts: what they read as, and which texts are not numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "calc/Exception.h"
#include "calc/NumberText.h"

namespace {

struct ReadCase {
  std::string text;
  long double value;
};

class ReadsAs : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadsAs, TheNearestExtendedValue) {
  const long double value = DisplayTextToNumber(GetParam().text);
  EXPECT_EQ(value, GetParam().value) << GetParam().text;
  EXPECT_EQ(std::signbit(value), std::signbit(GetParam().value)) << GetParam().text;
}

std::string Repeat(const std::string& part, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += part;
  return text;
}

const ReadCase ReadableTexts[] = {
    {"12", 12.0L},
    {" 7 ", 7.0L},
    {"+3", 3.0L},
    {"0,1", 0.1L},
    {"5,", 5.0L},
    {",5", 0.5L},
    {"-,5", -0.5L},
    {",", 0.0L},
    {"-,", -0.0L},
    {"-0", -0.0L},
    {"1,5E-7", 1.5e-7L},
    {"1e3", 1000.0L},
    {"1E", 1.0L},
    {"1E-", 1.0L},
    {"1E+", 1.0L},
    {",E5", 0.0L},
    {"1,5E-73", 1.5e-73L},
    {"-1E1", -10.0L},
    {"1E500", 1e500L},
    {"1E999", 1e999L},
    {"1E0000000000000000000000000000012", 1e12L},
    {"1,1E4932", 1.1e4932L},
    {"05", 5.0L},
    {"1" + std::string(4000, '0') + "E-4000", 1.0L},
    {"0," + Repeat("3", 100000), 1.0L / 3.0L},
    {Repeat("9", 4000) + "," + Repeat("9", 4000) + "E-4000", 1.0L},
    // The denormals, down to half the smallest one, which ties to zero.
    {"3,6451995318824746025E-4951", std::numeric_limits<long double>::denorm_min()},
    {"1,8225997659412373012E-4951", 0.0L},
    {"1,8225997659412373013E-4951", std::numeric_limits<long double>::denorm_min()},
    {"-," + Repeat("0", 5000) + "1", -0.0L},
    {"0," + std::string(330, '0') + "1", 1e-331L},
    {"1,18973149535723176502E4932", std::numeric_limits<long double>::max()},
};
INSTANTIATE_TEST_SUITE_P(DisplayTextToNumber, ReadsAs, testing::ValuesIn(ReadableTexts));

class NotANumber : public testing::TestWithParam<std::string> {};

TEST_P(NotANumber, IsRejectedQuotingTheWholeText) {
  const std::string& text = GetParam();
  try {
    DisplayTextToNumber(text);
    FAIL() << "read '" << text << "'";
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.Message(), "'" + text + "' is not a valid floating point value");
  }
}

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
