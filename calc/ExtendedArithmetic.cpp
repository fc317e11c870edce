// The extended arithmetic in integers: exact intermediate results, rounded once, with the x87's
// answers for zeros, infinities and NaNs.
#include "calc/ExtendedArithmetic.h"

#include <bit>
#include <cstring>
#include <utility>

#include "calc/WideUnsigned.h"

namespace {

// The exponents of normal values: a value is significand × 2^(exponent - 63).
constexpr int LowestExponent = 1 - Extended::ExponentBias;
constexpr int HighestExponent = Extended::ExponentBias;
constexpr std::uint64_t Half = std::uint64_t{1} << 63;

// Double's normal exponents, its infinity's bits, its quiet NaNs' bit and its fraction.
constexpr int DoubleLowestExponent = -1022;
constexpr int DoubleHighestExponent = 1023;
constexpr std::uint64_t DoubleInfinityBits = std::uint64_t{0x7FF} << 52;
constexpr std::uint64_t DoubleQuietBit = std::uint64_t{1} << 51;
constexpr std::uint64_t DoubleFractionMask = (std::uint64_t{1} << 52) - 1;

// The x87's default NaN ("real indefinite"), the answer of an invalid operation.
constexpr Extended DefaultNaN = Extended::FromFields(true, Extended::SpecialExponent,
                                                     Extended::IntegerBit | Extended::QuietBit);

// A finite non-zero value with its significand normalised (top bit set), denormals included.
struct Unpacked {
  bool negative;
  int exponent;
  std::uint64_t significand;
};

Unpacked Unpack(Extended value) {
  if (value.ExponentField() != 0) {
    return {value.IsNegative(), value.ExponentField() - Extended::ExponentBias,
            value.Significand()};
  }
  const int shift = std::countl_zero(value.Significand());
  return {value.IsNegative(), LowestExponent - shift, value.Significand() << shift};
}

Extended Infinity(bool negative) {
  return Extended::FromFields(negative, Extended::SpecialExponent, Extended::IntegerBit);
}

Extended Zero(bool negative) { return Extended::FromFields(negative, 0, 0); }

double DoubleFromBits(std::uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

Extended Quiet(Extended nan) {
  return Extended::FromFields(nan.IsNegative(), nan.ExponentField(),
                              nan.Significand() | Extended::QuietBit);
}

// Ties to even: `fraction` holds the bits below the last one kept, the first of them at the top.
bool RoundsUp(std::uint64_t kept, std::uint64_t fraction) {
  return fraction > Half || (fraction == Half && (kept & 1) != 0);
}

// Rounds sign × (wide.high + wide.low / 2^64) × 2^(exponent - 63), the top bit of wide.high set,
// to the extended format: on the denormals' grid below the normal range, to an infinity with an
// overflow above it.
ExtendedResult RoundToExtended(bool negative, int exponent, WideUnsigned wide) {
  if (exponent < LowestExponent) {
    wide = ShiftRightSticky(wide, LowestExponent - exponent);
    // Below 2^63 now; rounding up may reach it, the smallest normal value.
    const std::uint64_t significand = wide.high + (RoundsUp(wide.high, wide.low) ? 1 : 0);
    return {Extended::FromFields(negative, significand >> 63, significand), 0};
  }
  std::uint64_t significand = wide.high;
  if (RoundsUp(wide.high, wide.low) && ++significand == 0) {
    significand = Extended::IntegerBit;
    ++exponent;
  }
  if (exponent > HighestExponent) return {Infinity(negative), FloatOverflow};
  return {Extended::FromFields(
              negative, static_cast<std::uint16_t>(exponent + Extended::ExponentBias), significand),
          0};
}

// An operation with a NaN operand: the x87 gives the NaN (of two, the one with the larger
// significand), made quiet; a signalling NaN is an invalid operation.
ExtendedResult WithNaN(Extended a, Extended b) {
  const FloatErrors errors = a.IsSignallingNaN() || b.IsSignallingNaN() ? InvalidOperation : 0;
  if (!b.IsNaN()) return {Quiet(a), errors};
  if (!a.IsNaN()) return {Quiet(b), errors};
  if (a.IsSignallingNaN() != b.IsSignallingNaN()) return {a.IsSignallingNaN() ? b : a, errors};
  if (a.Significand() != b.Significand()) {
    return {Quiet(a.Significand() > b.Significand() ? a : b), errors};
  }
  return {Quiet(a.IsNegative() ? b : a), errors};
}

ExtendedResult AddFinite(Extended a, Extended b) {
  if (b.IsZero()) {
    // Zeros of opposite signs add up to positive zero when rounding to nearest.
    if (a.IsZero() && a.IsNegative() != b.IsNegative()) return {Zero(false), 0};
    return {a, 0};
  }
  if (a.IsZero()) return {b, 0};
  Unpacked larger = Unpack(a);
  Unpacked smaller = Unpack(b);
  if (smaller.exponent > larger.exponent ||
      (smaller.exponent == larger.exponent && smaller.significand > larger.significand)) {
    std::swap(larger, smaller);
  }
  WideUnsigned addend{smaller.significand, 0};
  if (larger.exponent > smaller.exponent) {
    addend = ShiftRightSticky(addend, larger.exponent - smaller.exponent);
  }
  int exponent = larger.exponent;
  WideUnsigned sum;
  if (larger.negative == smaller.negative) {
    sum = {larger.significand + addend.high, addend.low};
    if (sum.high < larger.significand) {
      // A carry into a new binade.
      sum = ShiftRightSticky(sum, 1);
      sum.high |= Half;
      ++exponent;
    }
  } else {
    sum = {larger.significand - addend.high - (addend.low != 0 ? 1 : 0), 0 - addend.low};
    if (sum.high == 0 && sum.low == 0) return {Zero(false), 0};
    const int shift = CountLeadingZeros(sum);
    sum = ShiftLeft(sum, shift);
    exponent -= shift;
  }
  return RoundToExtended(larger.negative, exponent, sum);
}

}  // namespace

ExtendedResult Add(Extended a, Extended b) {
  if (a.IsNaN() || b.IsNaN()) return WithNaN(a, b);
  if (a.IsInfinite() && b.IsInfinite() && a.IsNegative() != b.IsNegative()) {
    return {DefaultNaN, InvalidOperation};
  }
  if (a.IsInfinite()) return {a, 0};
  if (b.IsInfinite()) return {b, 0};
  return AddFinite(a, b);
}

ExtendedResult Subtract(Extended a, Extended b) {
  if (a.IsNaN() || b.IsNaN()) return WithNaN(a, b);
  return Add(a, -b);
}

ExtendedResult Multiply(Extended a, Extended b) {
  if (a.IsNaN() || b.IsNaN()) return WithNaN(a, b);
  const bool negative = a.IsNegative() != b.IsNegative();
  if (a.IsInfinite() || b.IsInfinite()) {
    if (a.IsZero() || b.IsZero()) return {DefaultNaN, InvalidOperation};
    return {Infinity(negative), 0};
  }
  if (a.IsZero() || b.IsZero()) return {Zero(negative), 0};
  const Unpacked x = Unpack(a);
  const Unpacked y = Unpack(b);
  // The product of two significands in [2^63, 2^64) lies in [2^126, 2^128).
  WideUnsigned product = MultiplyWide(x.significand, y.significand);
  int exponent = x.exponent + y.exponent + 1;
  if ((product.high & Half) == 0) {
    product = ShiftLeft(product, 1);
    --exponent;
  }
  return RoundToExtended(negative, exponent, product);
}

ExtendedResult Divide(Extended a, Extended b) {
  if (a.IsNaN() || b.IsNaN()) return WithNaN(a, b);
  const bool negative = a.IsNegative() != b.IsNegative();
  if (a.IsInfinite()) {
    if (b.IsInfinite()) return {DefaultNaN, InvalidOperation};
    return {Infinity(negative), 0};
  }
  if (b.IsInfinite()) return {Zero(negative), 0};
  if (b.IsZero()) {
    if (a.IsZero()) return {DefaultNaN, InvalidOperation};
    return {Infinity(negative), DivisionByZero};
  }
  if (a.IsZero()) return {Zero(negative), 0};
  const Unpacked x = Unpack(a);
  const Unpacked y = Unpack(b);
  // A 64-bit quotient with its top bit set: x / y × 2^64 when x < y, else x / y × 2^63.
  int exponent = x.exponent - y.exponent;
  WideUnsigned dividend{x.significand, 0};
  if (x.significand < y.significand) {
    --exponent;
  } else {
    dividend = {x.significand >> 1, x.significand << 63};
  }
  const WideQuotient division = DivideWide(dividend, y.significand);
  // The remainder against half the divisor places the rest of the quotient: zero, below a half,
  // a half or above it; one bit each for "at least a half" and "not exactly 0 or a half" keeps
  // every later rounding as the exact quotient's.
  const std::uint64_t rest = y.significand - division.remainder;
  const bool atLeastHalf = division.remainder >= rest;
  const bool sticky = division.remainder != 0 && division.remainder != rest;
  const WideUnsigned quotient{division.quotient, (atLeastHalf ? Half : 0) | (sticky ? 1 : 0)};
  return RoundToExtended(negative, exponent, quotient);
}

DoubleResult RoundToDouble(Extended value) {
  const std::uint64_t sign = value.IsNegative() ? Half : 0;
  if (value.IsNaN()) {
    // The payload's top bits, made quiet; a signalling NaN is an invalid operation.
    const std::uint64_t payload = value.Significand() >> 11 & DoubleFractionMask;
    return {DoubleFromBits(sign | DoubleInfinityBits | DoubleQuietBit | payload),
            value.IsSignallingNaN() ? InvalidOperation : 0};
  }
  if (value.IsInfinite()) return {DoubleFromBits(sign | DoubleInfinityBits), 0};
  if (value.IsZero()) return {DoubleFromBits(sign), 0};
  const Unpacked x = Unpack(value);
  if (x.exponent > DoubleHighestExponent)
    return {DoubleFromBits(sign | DoubleInfinityBits), FloatOverflow};
  // 53 bits kept; below double's normal range, its denormals count units of 2^-1074.
  const bool denormal = x.exponent < DoubleLowestExponent;
  const int shift = 11 + (denormal ? DoubleLowestExponent - x.exponent : 0);
  const WideUnsigned kept = ShiftRightSticky({x.significand, 0}, shift);
  const std::uint64_t significand = kept.high + (RoundsUp(kept.high, kept.low) ? 1 : 0);
  // The significand's integer bit adds one to the exponent field, and so does a carry out of it
  // (also from the largest denormal into the smallest normal value).
  const std::uint64_t magnitude =
      denormal
          ? significand
          : (static_cast<std::uint64_t>(x.exponent - DoubleLowestExponent) << 52) + significand;
  if (magnitude >= DoubleInfinityBits)
    return {DoubleFromBits(sign | DoubleInfinityBits), FloatOverflow};
  return {DoubleFromBits(sign | magnitude), 0};
}
