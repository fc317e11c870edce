// The exact 18-digit rounding: in 128-bit integers for the magnitudes that the display usually
// shows, in big integers for the rest.
#include "calc/RoundedDigits.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "calc/BigInteger.h"
#include "calc/WideUnsigned.h"

namespace {

constexpr std::uint64_t SmallestOf18Digits = 100000000000000000;   // 10^17
constexpr std::uint64_t SmallestOf19Digits = 1000000000000000000;  // 10^18
constexpr std::uint64_t Half = std::uint64_t{1} << 63;
// 5^27 is the largest power of five below 2^64.
constexpr int LargestWidePowerOfFive = 27;

// significand × 2^twos × 10^scale as its integer part and where the rest lies.
using ScaledValue = BoundedQuotient;

Remainder PlaceOf(std::uint64_t fraction, bool sticky) {
  if (fraction == 0 && !sticky) return Remainder::Zero;
  if (fraction == Half) return sticky ? Remainder::AboveHalf : Remainder::Half;
  return fraction < Half ? Remainder::BelowHalf : Remainder::AboveHalf;
}

// With 0 <= scale <= 27 and twos < 0 the value is significand × 5^scale, a 128-bit product,
// shifted right by -(twos + scale) bits; nothing when that is not so or the integer part does
// not fit 64 bits.
std::optional<ScaledValue> ScaleInWideIntegers(std::uint64_t significand, int twos, int scale) {
  if (scale < 0 || scale > LargestWidePowerOfFive) return std::nullopt;
  const int shift = -(twos + scale);
  if (shift <= 0 || shift >= 128) return std::nullopt;
  std::uint64_t powerOfFive = 1;
  for (int i = 0; i < scale; ++i) powerOfFive *= 5;
  const WideUnsigned product = MultiplyWide(significand, powerOfFive);
  if (shift < 64) {
    if ((product.high >> shift) != 0) return std::nullopt;
    const std::uint64_t integer = (product.low >> shift) | (product.high << (64 - shift));
    return ScaledValue{integer, PlaceOf(product.low << (64 - shift), false)};
  }
  const int rest = shift - 64;
  if (rest == 0) return ScaledValue{product.high, PlaceOf(product.low, false)};
  const std::uint64_t fraction = (product.high << (64 - rest)) | (product.low >> rest);
  return ScaledValue{product.high >> rest, PlaceOf(fraction, (product.low << (64 - rest)) != 0)};
}

ScaledValue ScaleInBigIntegers(std::uint64_t significand, int twos, int scale) {
  BigInteger numerator(significand);
  BigInteger denominator(1);
  if (scale >= 0) {
    numerator.MultiplyByPowerOfFive(static_cast<std::uint64_t>(scale));
  } else {
    denominator.MultiplyByPowerOfFive(static_cast<std::uint64_t>(-scale));
  }
  const int shift = twos + scale;
  if (shift >= 0) {
    numerator.ShiftLeft(static_cast<std::uint64_t>(shift));
  } else {
    denominator.ShiftLeft(static_cast<std::uint64_t>(-shift));
  }
  return DivideBounded(numerator, denominator);
}

ScaledValue Scale(std::uint64_t significand, int twos, int scale) {
  const std::optional<ScaledValue> wide = ScaleInWideIntegers(significand, twos, scale);
  return wide ? *wide : ScaleInBigIntegers(significand, twos, scale);
}

}  // namespace

RoundedDigits RoundTo18Digits(Extended magnitude) {
  const std::uint64_t significand = magnitude.Significand();
  const int twos = magnitude.ExponentField() - Extended::ExponentBias - 63;
  // E from a logarithm is at most one off where the magnitude is close to a power of ten; the
  // integer part of the scaled value, between 10^17 and 10^18 exactly when E is right, corrects it.
  int exponent = static_cast<int>(std::floor(std::log10(static_cast<double>(significand)) +
                                             twos * 0.30102999566398120)) +
                 1;
  ScaledValue scaled = Scale(significand, twos, RoundedDigits::Count - exponent);
  while (scaled.quotient < SmallestOf18Digits || scaled.quotient >= SmallestOf19Digits) {
    exponent += scaled.quotient < SmallestOf18Digits ? -1 : 1;
    scaled = Scale(significand, twos, RoundedDigits::Count - exponent);
  }
  std::uint64_t digits = scaled.quotient;
  if (scaled.remainder == Remainder::AboveHalf ||
      (scaled.remainder == Remainder::Half && (digits & 1) != 0)) {
    ++digits;
  }
  if (digits == SmallestOf19Digits) {
    digits = SmallestOf18Digits;
    ++exponent;
  }
  RoundedDigits rounded;
  for (int i = RoundedDigits::Count - 1; i >= 0; --i) {
    rounded.digits[i] = static_cast<char>('0' + digits % 10);
    digits /= 10;
  }
  rounded.exponent = exponent;
  return rounded;
}
