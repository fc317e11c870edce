// Writing numbers as display text and as two-decimal text, digit for digit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "calc/NumberText.h"
#include "tests/unit/calc/ExtendedValues.h"

namespace {

struct TextCase {
  Extended value;
  std::string text;
};

// The extended value nearest to numerator / denominator.
Extended Quotient(double numerator, double denominator) {
  return Extended(numerator) / Extended(denominator);
}

// Figures as the store computes them: size / original × 100 in the extended format.
Extended Percentage(double size, double original) { return Quotient(size, original) * 100.0; }

constexpr Extended NegativeNaN = Extended::FromFields(true, 0x7FFF, 0xC000000000000000);

class DisplayText : public testing::TestWithParam<TextCase> {};

TEST_P(DisplayText, IsWrittenDigitForDigit) {
  EXPECT_EQ(NumberToDisplayText(GetParam().value), GetParam().text);
}

// Plain literals are doubles, as the calculator holds them; the others are extended values.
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
    {-ExactInteger(123456789012345678), "-1,23456789012346E17"},
    {123456789012344.5, "123456789012345"},
    {123456789012345.5, "123456789012346"},
    {4.679823522778225, "4,67982352277823"},
    {std::numeric_limits<double>::max(), "1,79769313486232E308"},
    {std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
    // A 16th digit of 4 with 99 after it is not rounded up; 499 and a 19th digit of 5 or more is.
    // The extended values nearest 0.123456789012345499 and 0.1234567890123454996.
    {Extended::FromFields(false, 0x3FFB, 0xFCD6E9BA37B2912D), "0,123456789012345"},
    {Extended::FromFields(false, 0x3FFB, 0xFCD6E9BA37B29186), "0,123456789012346"},
    {LargestExtended, "1,18973149535723E4932"},
    {-LargestExtended, "-1,18973149535723E4932"},
    {SmallestNormalExtended, "3,36210314311209E-4932"},
    // Extended denormals count as zero.
    {SmallestDenormalExtended, "0"},
    {ExtendedInfinity, "INF"},
    {-ExtendedInfinity, "-INF"},
    {NegativeNaN, "NAN"},
};
INSTANTIATE_TEST_SUITE_P(NumberToDisplayText, DisplayText, testing::ValuesIn(DisplayTextCases));

class FixedText : public testing::TestWithParam<TextCase> {};

TEST_P(FixedText, HasTwoDecimals) {
  EXPECT_EQ(NumberToFixedText(GetParam().value), GetParam().text);
}

const TextCase FixedTextCases[] = {
    {Percentage(151771, 724866), "20,94"},
    {Percentage(1867, 9030), "20,68"},
    {Percentage(1792, 9030), "19,84"},
    {Percentage(2145, 10050), "21,34"},
    {Percentage(1742, 10050), "17,33"},
    {Percentage(159317, 763026), "20,88"},
    {Percentage(2, 3), "66,67"},
    {12.5, "12,50"},
    {0.125, "0,13"},
    {Quotient(1, 10), "0,10"},
    {Quotient(5, 10000), "0,00"},
    {Quotient(5, 1000), "0,01"},
    {Quotient(5, 100), "0,05"},
    {0.0, "0,00"},
    {-0.0, "0,00"},
    {100.0, "100,00"},
    {150.0, "150,00"},
    {-1.5, "-1,50"},
    {-Quotient(1, 1000), "0,00"},
    {-Quotient(5, 1000), "-0,01"},
    {Quotient(99995, 1000), "100,00"},
    {ExactInteger(999999999999999999), "999999999999999999,00"},
    {1e18, "1E18"},
    // The extended value nearest 123456789012345678901.
    {Extended::FromFields(false, 0x4041, 0xD629D3F025E6CD87), "1,23456789012345679E20"},
    {-1e18, "-1E18"},
    {SmallestDenormalExtended, "0,00"},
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
    const Extended readBack = DisplayTextToNumber(text);
    ASSERT_EQ(NumberToDisplayText(readBack), text) << "bits " << std::hex << bits;
    ASSERT_EQ(NumberToDisplayText(RoundToDouble(readBack).value), text)
        << "bits " << std::hex << bits;
  }
}

}  // namespace
