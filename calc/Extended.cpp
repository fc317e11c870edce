// Widening a double to the extended format, and comparing extended numbers.
#include "calc/Extended.h"

#include <bit>
#include <cstring>

namespace {

constexpr int DoubleExponentBias = 1023;
constexpr std::uint64_t DoubleFractionMask = (std::uint64_t{1} << 52) - 1;

}  // namespace

Extended::Extended(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  const bool negative = (bits >> 63) != 0;
  const int exponentField = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & DoubleFractionMask;
  if (exponentField == 0x7FF) {
    // The infinities, and the NaNs with their payload on top, made quiet.
    const std::uint64_t payload = fraction == 0 ? 0 : QuietBit | fraction << 11;
    *this = FromFields(negative, SpecialExponent, IntegerBit | payload);
  } else if (exponentField != 0) {
    *this = FromFields(
        negative, static_cast<std::uint16_t>(exponentField - DoubleExponentBias + ExponentBias),
        IntegerBit | fraction << 11);
  } else if (fraction != 0) {
    // A double's denormal is a normal extended value: fraction × 2^-1074, normalised.
    const int shift = std::countl_zero(fraction);
    const int exponent = -1074 + 63 - shift;
    *this = FromFields(negative, static_cast<std::uint16_t>(exponent + ExponentBias),
                       fraction << shift);
  } else {
    *this = FromFields(negative, 0, 0);
  }
}

std::partial_ordering operator<=>(Extended a, Extended b) {
  if (a.IsNaN() || b.IsNaN()) return std::partial_ordering::unordered;
  if (a.IsZero() && b.IsZero()) return std::partial_ordering::equivalent;
  if (a.IsNegative() != b.IsNegative()) {
    return a.IsNegative() ? std::partial_ordering::less : std::partial_ordering::greater;
  }
  // Canonical encodings order by magnitude as their (exponent field, significand) pairs do.
  const std::strong_ordering order = a.ExponentField() != b.ExponentField()
                                         ? a.ExponentField() <=> b.ExponentField()
                                         : a.Significand() <=> b.Significand();
  return a.IsNegative() ? 0 <=> order : order;
}
