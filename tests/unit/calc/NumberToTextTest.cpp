// Writing numbers as display text and as two-decimal text, digit for digit.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "calc/NumberText.h"

namespace {

struct TextCase {
  long double value;
  std::string text;
};

class DisplayText : public testing::TestWithParam<TextCase> {};

TEST_P(DisplayText, IsWrittenDigitForDigit) {
  EXPECT_EQ(NumberToDisplayText(GetParam().value), GetParam().text);
}

// Plain literals are doubles, as the calculator holds them; an L suffix marks an extended value.
INSTANTIATE_TEST_SUITE_P(NumberToDisplayText, DisplayText, testing::Values(
  TextCase{0.0, "0"},
  TextCase{-0.0, "0"},
  TextCase{12.0, "12"},
  TextCase{-0.5, "-0,5"},
  TextCase{1.0 / 3.0, "0,333333333333333"},
  TextCase{2.0 / 3.0, "0,666666666666667"},
  TextCase{0.3, "0,3"},
  TextCase{0.1, "0,1"},
  TextCase{12345.678, "12345,678"},
  TextCase{-1234567.5, "-1234567,5"},
  TextCase{0.0001, "0,0001"},
  TextCase{0.000123, "0,000123"},
  TextCase{0.00009999999999999999, "0,0001"},
  TextCase{0.00001, "1E-5"},
  TextCase{0.000012345, "1,2345E-5"},
  TextCase{1.5e-7, "1,5E-7"},
  TextCase{1e-300, "1E-300"},
  TextCase{1e14, "100000000000000"},
  TextCase{999999999999999.0, "999999999999999"},
  TextCase{999999999999999.5, "1E15"},
  TextCase{1e15, "1E15"},
  TextCase{1e16, "1E16"},
  TextCase{1e21, "1E21"},
  TextCase{123456789012345678.0, "1,23456789012346E17"},
  TextCase{-123456789012345678.0L, "-1,23456789012346E17"},
  TextCase{123456789012344.5, "123456789012345"},
  TextCase{123456789012345.5, "123456789012346"},
  TextCase{4.679823522778225, "4,67982352277823"},
  TextCase{std::numeric_limits<double>::max(), "1,79769313486232E308"},
  TextCase{std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
  // A 16th digit of 4 with 99 after it is not rounded up; 499 and a 19th digit of 5 or more is.
  TextCase{0.123456789012345499L, "0,123456789012345"},
  TextCase{0.1234567890123454996L, "0,123456789012346"},
  TextCase{std::numeric_limits<long double>::max(), "1,18973149535723E4932"},
  TextCase{-std::numeric_limits<long double>::max(), "-1,18973149535723E4932"},
  TextCase{std::numeric_limits<long double>::min(), "3,36210314311209E-4932"},
  // Extended denormals count as zero.
  TextCase{std::numeric_limits<long double>::denorm_min(), "0"},
  TextCase{std::numeric_limits<long double>::infinity(), "INF"},
  TextCase{-std::numeric_limits<long double>::infinity(), "-INF"},
  TextCase{-std::numeric_limits<long double>::quiet_NaN(), "NAN"}
));

class FixedText : public testing::TestWithParam<TextCase> {};

TEST_P(FixedText, HasTwoDecimals) {
  EXPECT_EQ(NumberToFixedText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(NumberToFixedText, FixedText, testing::Values(
  TextCase{151771.0L / 724866.0L * 100.0L, "20,94"},
  TextCase{1867.0L / 9030.0L * 100.0L, "20,68"},
  TextCase{1792.0L / 9030.0L * 100.0L, "19,84"},
  TextCase{2145.0L / 10050.0L * 100.0L, "21,34"},
  TextCase{1742.0L / 10050.0L * 100.0L, "17,33"},
  TextCase{159317.0L / 763026.0L * 100.0L, "20,88"},
  TextCase{2.0L / 3.0L * 100.0L, "66,67"},
  TextCase{12.5L, "12,50"},
  TextCase{0.125L, "0,13"},
  TextCase{0.1L, "0,10"},
  TextCase{0.0005L, "0,00"},
  TextCase{0.005L, "0,01"},
  TextCase{0.05L, "0,05"},
  TextCase{0.0L, "0,00"},
  TextCase{-0.0L, "0,00"},
  TextCase{100.0L, "100,00"},
  TextCase{150.0L, "150,00"},
  TextCase{-1.5L, "-1,50"},
  TextCase{-0.001L, "0,00"},
  TextCase{-0.005L, "-0,01"},
  TextCase{99.995L, "100,00"},
  TextCase{999999999999999999.0L, "999999999999999999,00"},
  TextCase{1e18L, "1E18"},
  TextCase{123456789012345678901.0L, "1,23456789012345679E20"},
  TextCase{-1e18L, "-1E18"},
  TextCase{std::numeric_limits<long double>::denorm_min(), "0,00"}
));

// Writing, reading back and writing again gives the same text, also when the value read back is
// first stored as a double (as pressing equals twice does).
TEST(NumberText, WrittenDoublesReadBackToTheSameText) {
  std::mt19937_64 random(20261214);
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t bits = random();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) continue;
    const std::string text = NumberToDisplayText(value);
    const long double readBack = DisplayTextToNumber(text);
    ASSERT_EQ(NumberToDisplayText(readBack), text) << "bits " << std::hex << bits;
    ASSERT_EQ(NumberToDisplayText(static_cast<double>(readBack)), text) << "bits " << std::hex << bits;
  }
}

}  // namespace
