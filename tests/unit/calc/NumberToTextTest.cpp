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
const TextCase DisplayTextCases[] = {
    {0.0, "0"},
    {-0.0, "0"},
    {12.0, "12"},
    {-0.5, "-0,5"},
    {1.0 / 3.0, "0,333333333333333"},
    {2.0 / 3.0, "0,666666666666667"},
    {0.3, "0,3"},
    {0.1, "0,1"},
    {12345.678, "12345,678"},
    {-1234567.5, "-1234567,5"},
    {0.0001, "0,0001"},
    {0.000123, "0,000123"},
    {0.00009999999999999999, "0,0001"},
    {0.00001, "1E-5"},
    {0.000012345, "1,2345E-5"},
    {1.5e-7, "1,5E-7"},
    {1e-300, "1E-300"},
    {1e14, "100000000000000"},
    {999999999999999.0, "999999999999999"},
    {999999999999999.5, "1E15"},
    {1e15, "1E15"},
    {1e16, "1E16"},
    {1e21, "1E21"},
    {123456789012345678.0, "1,23456789012346E17"},
    {-123456789012345678.0L, "-1,23456789012346E17"},
    {123456789012344.5, "123456789012345"},
    {123456789012345.5, "123456789012346"},
    {4.679823522778225, "4,67982352277823"},
    {std::numeric_limits<double>::max(), "1,79769313486232E308"},
    {std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
    // A 16th digit of 4 with 99 after it is not rounded up; 499 and a 19th digit of 5 or more is.
    {0.123456789012345499L, "0,123456789012345"},
    {0.1234567890123454996L, "0,123456789012346"},
    {std::numeric_limits<long double>::max(), "1,18973149535723E4932"},
    {-std::numeric_limits<long double>::max(), "-1,18973149535723E4932"},
    {std::numeric_limits<long double>::min(), "3,36210314311209E-4932"},
    // Extended denormals count as zero.
    {std::numeric_limits<long double>::denorm_min(), "0"},
    {std::numeric_limits<long double>::infinity(), "INF"},
    {-std::numeric_limits<long double>::infinity(), "-INF"},
    {-std::numeric_limits<long double>::quiet_NaN(), "NAN"},
};
INSTANTIATE_TEST_SUITE_P(NumberToDisplayText, DisplayText, testing::ValuesIn(DisplayTextCases));

class FixedText : public testing::TestWithParam<TextCase> {};

TEST_P(FixedText, HasTwoDecimals) {
  EXPECT_EQ(NumberToFixedText(GetParam().value), GetParam().text);
}

const TextCase FixedTextCases[] = {
    {151771.0L / 724866.0L * 100.0L, "20,94"},
    {1867.0L / 9030.0L * 100.0L, "20,68"},
    {1792.0L / 9030.0L * 100.0L, "19,84"},
    {2145.0L / 10050.0L * 100.0L, "21,34"},
    {1742.0L / 10050.0L * 100.0L, "17,33"},
    {159317.0L / 763026.0L * 100.0L, "20,88"},
    {2.0L / 3.0L * 100.0L, "66,67"},
    {12.5L, "12,50"},
    {0.125L, "0,13"},
    {0.1L, "0,10"},
    {0.0005L, "0,00"},
    {0.005L, "0,01"},
    {0.05L, "0,05"},
    {0.0L, "0,00"},
    {-0.0L, "0,00"},
    {100.0L, "100,00"},
    {150.0L, "150,00"},
    {-1.5L, "-1,50"},
    {-0.001L, "0,00"},
    {-0.005L, "-0,01"},
    {99.995L, "100,00"},
    {999999999999999999.0L, "999999999999999999,00"},
    {1e18L, "1E18"},
    {123456789012345678901.0L, "1,23456789012345679E20"},
    {-1e18L, "-1E18"},
    {std::numeric_limits<long double>::denorm_min(), "0,00"},
};
INSTANTIATE_TEST_SUITE_P(NumberToFixedText, FixedText, testing::ValuesIn(FixedTextCases));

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
    ASSERT_EQ(NumberToDisplayText(static_cast<double>(readBack)), text)
        << "bits " << std::hex << bits;
  }
}

}  // namespace
