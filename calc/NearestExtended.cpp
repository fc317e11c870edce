// Rounds a decimal number to the extended type with exact integer arithmetic, so that the result
// does not depend on any C runtime's reading of numbers.
#include "calc/NearestExtended.h"

#include <bit>
#include <cstdint>

#include "calc/BigInteger.h"
#include "calc/ExtendedArithmetic.h"

namespace {

// The extended format: 64-bit significand with an explicit integer bit; a normal value is
// significand × 2^(leading - 63) with leading from -16382 to 16383; a denormal is
// significand × 2^-16445, stored with the exponent field 0.
constexpr long long LowestNormalExponent = -16382;
constexpr long long HighestExponent = 16383;
constexpr long long ExponentBias = 16383;
constexpr long long DenormalScale = 16445;

// The value numerator / denominator × 2^binaryExponent, scaled by 2^scale, as a fraction.
struct ScaledFraction {
  BigInteger numerator;
  BigInteger denominator;
};

ScaledFraction Scaled(const BigInteger& numerator, const BigInteger& denominator,
                      long long binaryExponent, long long scale) {
  ScaledFraction fraction{numerator, denominator};
  const long long shift = binaryExponent + scale;
  if (shift >= 0) {
    fraction.numerator.ShiftLeft(static_cast<std::uint64_t>(shift));
  } else {
    fraction.denominator.ShiftLeft(static_cast<std::uint64_t>(-shift));
  }
  return fraction;
}

// The quotient of a fraction known to be below 2^64, rounded to nearest with ties to even; sets
// `carried` when rounding up reached 2^64 (the result is then 0).
std::uint64_t RoundedQuotient(const ScaledFraction& fraction, bool& carried) {
  const BoundedQuotient division = DivideBounded(fraction.numerator, fraction.denominator);
  std::uint64_t quotient = division.quotient;
  carried = false;
  if (division.remainder == Remainder::AboveHalf ||
      (division.remainder == Remainder::Half && (quotient & 1) != 0)) {
    ++quotient;
    carried = quotient == 0;
  }
  return quotient;
}

// value × 2^twos, exactly: an integer below 2^64 fits the significand.
Extended ExactInteger(std::uint64_t value, int twos) {
  const int shift = std::countl_zero(value);
  return Extended::FromFields(
      false, static_cast<std::uint16_t>(Extended::ExponentBias + 63 - shift + twos),
      value << shift);
}

// Numbers of at most 19 digits (below 2^64) scaled by at most 10^27 (5^27 < 2^64): both operands
// are exact extended values, so one multiplication or division, rounded once to nearest, gives the
// nearest value. Every typical display text is one of these.
constexpr std::size_t ShortDigits = 19;
constexpr long long ShortExponent = 27;

Extended NearestOfShort(std::string_view digits, long long exponent) {
  std::uint64_t integer = 0;
  for (const char digit : digits) integer = integer * 10 + static_cast<std::uint64_t>(digit - '0');
  // 10^n = 5^n × 2^n.
  const int scale = static_cast<int>(exponent < 0 ? -exponent : exponent);
  std::uint64_t powerOfFive = 1;
  for (int i = 0; i < scale; ++i) powerOfFive *= 5;
  const Extended value = ExactInteger(integer, 0);
  const Extended power = ExactInteger(powerOfFive, scale);
  return exponent < 0 ? value / power : value * power;
}

}  // namespace

std::optional<Extended> NearestExtended(std::string_view digits, long long exponent) {
  if (digits.size() <= ShortDigits && exponent >= -ShortExponent && exponent <= ShortExponent) {
    return NearestOfShort(digits, exponent);
  }
  // The value is numerator / denominator × 2^exponent, since 10^n = 5^n × 2^n.
  BigInteger numerator = BigInteger::FromDecimalDigits(digits);
  BigInteger denominator(1);
  if (exponent >= 0) {
    numerator.MultiplyByPowerOfFive(static_cast<std::uint64_t>(exponent));
  } else {
    denominator.MultiplyByPowerOfFive(static_cast<std::uint64_t>(-exponent));
  }

  // Find the scale that puts the value in [2^63, 2^64): the bit lengths give it to within one.
  const long long lengthDifference = static_cast<long long>(numerator.BitLength()) -
                                     static_cast<long long>(denominator.BitLength());
  long long scale = 64 - lengthDifference - exponent;
  ScaledFraction fraction = Scaled(numerator, denominator, exponent, scale);
  BigInteger limit = fraction.denominator;
  limit.ShiftLeft(64);
  if (Compare(fraction.numerator, limit) >= 0) {
    --scale;
    fraction.denominator.ShiftLeft(1);
  }
  long long leading = 63 - scale;
  if (leading > HighestExponent) return std::nullopt;

  bool carried = false;
  if (leading < LowestNormalExponent) {
    // Below the normal range the significand counts units of the smallest denormal.
    fraction = Scaled(numerator, denominator, exponent, DenormalScale);
    const std::uint64_t significand = RoundedQuotient(fraction, carried);
    // Rounding up to 2^63 reaches the smallest normal value, whose exponent field is 1.
    return Extended::FromFields(false, significand >> 63, significand);
  }
  std::uint64_t significand = RoundedQuotient(fraction, carried);
  if (carried) {
    significand = std::uint64_t{1} << 63;
    ++leading;
    if (leading > HighestExponent) return std::nullopt;
  }
  return Extended::FromFields(false, static_cast<std::uint16_t>(leading + ExponentBias),
                              significand);
}
