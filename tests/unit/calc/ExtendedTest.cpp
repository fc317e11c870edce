// The extended arithmetic on cases whose answers are known bit for bit: ties, carries, the range's
// ends, denormals, signed zeros, infinities, NaNs and the errors. They hold on every processor.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "calc/ExtendedArithmetic.h"
#include "tests/unit/calc/ExtendedValues.h"

namespace {

constexpr std::uint64_t Top = Extended::IntegerBit;
constexpr std::uint16_t One = Extended::ExponentBias;  // the exponent field of 1 to 2

// sign × significand × 2^(exponent field of one + shift - 63).
constexpr Extended Normal(bool negative, int shift, std::uint64_t significand) {
  return Extended::FromFields(negative, static_cast<std::uint16_t>(One + shift), significand);
}
constexpr Extended Positive(int shift, std::uint64_t significand) {
  return Normal(false, shift, significand);
}
constexpr Extended Denormal(std::uint64_t significand) {
  return Extended::FromFields(false, 0, significand);
}

constexpr Extended PositiveZero = Extended::FromFields(false, 0, 0);
constexpr Extended NegativeZero = Extended::FromFields(true, 0, 0);
constexpr Extended DefaultNaN = Extended::FromFields(true, 0x7FFF, 0xC000000000000000);
constexpr Extended QuietNaN = Extended::FromFields(false, 0x7FFF, 0xC000000000000123);
constexpr Extended SignallingNaN = Extended::FromFields(false, 0x7FFF, 0x8000000000000456);

bool SameBits(Extended a, Extended b) {
  return a.IsNegative() == b.IsNegative() && a.ExponentField() == b.ExponentField() &&
         a.Significand() == b.Significand();
}

struct OperationCase {
  std::string name;
  ExtendedResult (*operation)(Extended, Extended);
  Extended a;
  Extended b;
  Extended result;
  FloatErrors errors;
};

class Operation : public testing::TestWithParam<OperationCase> {};

TEST_P(Operation, GivesTheX87sBits) {
  const OperationCase& c = GetParam();
  const ExtendedResult result = c.operation(c.a, c.b);
  EXPECT_PRED2(SameBits, result.value, c.result) << c.name;
  EXPECT_EQ(result.errors, c.errors) << c.name;
}

const OperationCase OperationCases[] = {
    {"1 + half an ulp ties to even: 1", Add, 1.0, Positive(-64, Top), 1.0, 0},
    {"odd + half an ulp ties to even: up", Add, Positive(0, Top | 1), Positive(-64, Top),
     Positive(0, Top | 2), 0},
    {"a carry into the next power of two", Add, Positive(0, ~std::uint64_t{0}), Positive(-64, Top),
     2.0, 0},
    {"below half an ulp: down", Add, 1.0, Positive(-65, ~std::uint64_t{0}), 1.0, 0},
    {"far apart: the larger", Add, 1.0, Positive(-200, Top), 1.0, 0},
    {"cancellation to positive zero", Add, 3.0, -3.0, PositiveZero, 0},
    {"negative zeros", Add, NegativeZero, NegativeZero, NegativeZero, 0},
    {"zeros of both signs", Add, PositiveZero, NegativeZero, PositiveZero, 0},
    {"cancellation to a denormal", Subtract, SmallestNormalExtended, SmallestDenormalExtended,
     Denormal(Top - 1), 0},
    {"denormals add up to a normal value", Add, Denormal(Top - 1), SmallestDenormalExtended,
     SmallestNormalExtended, 0},
    {"cancellation of neighbours", Subtract, Positive(0, Top | 1), 1.0, Positive(-63, Top), 0},
    {"the largest value twice overflows", Add, LargestExtended, LargestExtended, ExtendedInfinity,
     FloatOverflow},
    {"infinities of both signs", Add, ExtendedInfinity, -ExtendedInfinity, DefaultNaN,
     InvalidOperation},
    {"infinity minus infinity", Subtract, ExtendedInfinity, ExtendedInfinity, DefaultNaN,
     InvalidOperation},
    {"a quiet NaN goes through", Add, 1.0, QuietNaN, QuietNaN, 0},
    {"a signalling NaN is quieted and invalid", Subtract, SignallingNaN, 1.0,
     Extended::FromFields(false, 0x7FFF, 0xC000000000000456), InvalidOperation},
    {"(1 + ulp)² rounds down", Multiply, Positive(0, Top | 1), Positive(0, Top | 1),
     Positive(0, Top | 2), 0},
    {"(1 + 2^-32)² = 1 + 2^-31 + 2^-64 ties to even", Multiply, Positive(0, Top | Top >> 32),
     Positive(0, Top | Top >> 32), Positive(0, Top | Top >> 31), 0},
    {"the smallest normal halved is a denormal", Multiply, SmallestNormalExtended, 0.5,
     Denormal(Top >> 1), 0},
    {"too small for a denormal: zero with the sign", Multiply, Positive(-8000, Top),
     Normal(true, -8500, Top), NegativeZero, 0},
    {"the largest value doubled overflows", Multiply, LargestExtended, 2.0, ExtendedInfinity,
     FloatOverflow},
    {"infinity times zero", Multiply, ExtendedInfinity, PositiveZero, DefaultNaN, InvalidOperation},
    {"zero times a negative number", Multiply, PositiveZero, -5.0, NegativeZero, 0},
    {"one third", Divide, 1.0, 3.0, Positive(-2, 0xAAAAAAAAAAAAAAAB), 0},
    {"two thirds", Divide, -2.0, 3.0, Normal(true, -1, 0xAAAAAAAAAAAAAAAB), 0},
    {"by zero", Divide, 1.0, NegativeZero, -ExtendedInfinity, DivisionByZero},
    {"zero by zero", Divide, PositiveZero, NegativeZero, DefaultNaN, InvalidOperation},
    {"infinity by infinity", Divide, ExtendedInfinity, ExtendedInfinity, DefaultNaN,
     InvalidOperation},
    {"by infinity", Divide, -7.0, ExtendedInfinity, NegativeZero, 0},
    {"half the smallest denormal ties to zero", Divide, SmallestDenormalExtended, 2.0, PositiveZero,
     0},
    {"one and a half denormal units tie to two", Divide, Denormal(3), 2.0, Denormal(2), 0},
    {"a quotient beyond the range overflows", Divide, LargestExtended, 0.5, ExtendedInfinity,
     FloatOverflow},
};
INSTANTIATE_TEST_SUITE_P(Extended, Operation, testing::ValuesIn(OperationCases));

std::uint64_t DoubleBits(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

struct ToDoubleCase {
  std::string name;
  Extended value;
  std::uint64_t bits;
  FloatErrors errors;
};

class ToDouble : public testing::TestWithParam<ToDoubleCase> {};

TEST_P(ToDouble, RoundsAsTheX87Stores) {
  const ToDoubleCase& c = GetParam();
  const DoubleResult result = RoundToDouble(c.value);
  EXPECT_EQ(DoubleBits(result.value), c.bits) << c.name;
  EXPECT_EQ(result.errors, c.errors) << c.name;
}

constexpr std::uint64_t OneBits = 0x3FF0000000000000;
constexpr std::uint64_t DoubleInfinityBits = 0x7FF0000000000000;
constexpr std::uint16_t LargestDoubleField = One + 1023;

const ToDoubleCase ToDoubleCases[] = {
    {"a tie goes to even: down", Positive(0, Top | 0x400), OneBits, 0},
    {"a tie goes to even: up", Positive(0, Top | 0xC00), OneBits + 2, 0},
    {"just above a tie: up", Positive(0, Top | 0x401), OneBits + 1, 0},
    {"just below a tie: down", Positive(0, Top | 0x3FF), OneBits, 0},
    {"a carry into the next power of two", Positive(0, ~std::uint64_t{0}), OneBits + (1ull << 52),
     0},
    {"just below the tie above the largest double",
     Extended::FromFields(false, LargestDoubleField, 0xFFFFFFFFFFFFFBFF), 0x7FEFFFFFFFFFFFFF, 0},
    {"the tie above the largest double overflows",
     Extended::FromFields(true, LargestDoubleField, 0xFFFFFFFFFFFFFC00),
     DoubleInfinityBits | 1ull << 63, FloatOverflow},
    {"far beyond the double range", LargestExtended, DoubleInfinityBits, FloatOverflow},
    {"the smallest denormal double", Positive(-1074, Top), 1, 0},
    {"half the smallest denormal double ties to zero", Positive(-1075, Top), 0, 0},
    {"one and a half denormal units tie to two", Positive(-1074, Top | Top >> 1), 2, 0},
    {"the largest denormal double rounds up to the smallest normal one",
     Positive(-1023, ~std::uint64_t{0}), 0x0010000000000000, 0},
    {"an extended denormal is zero", Extended::FromFields(true, 0, 12345), 1ull << 63, 0},
    {"infinity", -ExtendedInfinity, DoubleInfinityBits | 1ull << 63, 0},
    {"a quiet NaN keeps its top bits", QuietNaN, 0x7FF8000000000000, 0},
    {"a signalling NaN is quieted and invalid",
     Extended::FromFields(false, 0x7FFF, Top | 1ull << 61), 0x7FFC000000000000, InvalidOperation},
};
INSTANTIATE_TEST_SUITE_P(Extended, ToDouble, testing::ValuesIn(ToDoubleCases));

// The evaluation rounds twice, to 64 bits and then to 53: 1 + 2^-53 + 2^-65 first becomes the tie
// 1 + 2^-53, which then goes to the even 1, where one rounding would have given 1 + 2^-52.
TEST(Extended, TheEvaluationRoundsTwice) {
  const Extended sum = Add(1.0, Positive(-53, Top | Top >> 12)).value;
  EXPECT_EQ(DoubleBits(RoundToDouble(sum).value), OneBits);
}

struct WideningCase {
  double value;
  Extended expected;
};

class Widening : public testing::TestWithParam<WideningCase> {};

TEST_P(Widening, IsExact) {
  EXPECT_PRED2(SameBits, Extended(GetParam().value), GetParam().expected);
}

const WideningCase WideningCases[] = {
    {1.0, Positive(0, Top)},
    {-0.0, NegativeZero},
    {0.1, Positive(-4, 0xCCCCCCCCCCCCD000)},
    {std::numeric_limits<double>::max(), Positive(1023, 0xFFFFFFFFFFFFF800)},
    {std::numeric_limits<double>::min(), Positive(-1022, Top)},
    {std::numeric_limits<double>::denorm_min(), Positive(-1074, Top)},
    {std::numeric_limits<double>::denorm_min() * 3, Positive(-1073, Top | Top >> 1)},
    {-std::numeric_limits<double>::infinity(), -ExtendedInfinity},
};
INSTANTIATE_TEST_SUITE_P(Extended, Widening, testing::ValuesIn(WideningCases));

TEST(Extended, WideningANaNKeepsItsPayloadQuiet) {
  std::uint64_t bits = 0x7FF0000000000001;
  double signalling;
  std::memcpy(&signalling, &bits, sizeof signalling);
  EXPECT_PRED2(SameBits, Extended(signalling),
               Extended::FromFields(false, 0x7FFF, 0xC000000000000800));
}

TEST(Extended, ComparesAsTheX87) {
  EXPECT_TRUE(PositiveZero == NegativeZero);
  EXPECT_TRUE(Extended(-1.0) < Extended(1.0));
  EXPECT_TRUE(Extended(-2.0) < Extended(-1.0));
  EXPECT_TRUE(SmallestDenormalExtended < SmallestNormalExtended);
  EXPECT_TRUE(Denormal(Top - 1) < SmallestNormalExtended);
  EXPECT_TRUE(-ExtendedInfinity < -LargestExtended);
  EXPECT_TRUE(LargestExtended < ExtendedInfinity);
  EXPECT_TRUE((QuietNaN <=> QuietNaN) == std::partial_ordering::unordered);
  EXPECT_FALSE(QuietNaN == QuietNaN);
  EXPECT_TRUE((Extended(1.0) <=> QuietNaN) == std::partial_ordering::unordered);
}

TEST(Extended, NegationOnlyFlipsTheSign) {
  EXPECT_PRED2(SameBits, -PositiveZero, NegativeZero);
  EXPECT_PRED2(SameBits, -QuietNaN, Extended::FromFields(true, 0x7FFF, 0xC000000000000123));
  EXPECT_PRED2(SameBits, -Denormal(5), Extended::FromFields(true, 0, 5));
}

}  // namespace
