// 128-bit unsigned integers as two 64-bit halves: the full product and the long division that
// the extended arithmetic needs, with __int128 where the compiler has it and 32-bit limbs with
// 64-bit intermediates where it has not.
#pragma once

#include <bit>
#include <cstdint>

// The i686 compilers (the release's among them) have no __int128. Defining
// EXTENDED_WITHOUT_INT128 takes their path on any compiler, so that the tests run it natively too.
#if defined(__SIZEOF_INT128__) && !defined(EXTENDED_WITHOUT_INT128)
#define EXTENDED_HAS_INT128 1
#endif

struct WideUnsigned {
  std::uint64_t high;
  std::uint64_t low;
};

inline constexpr std::uint64_t LowHalfMask = 0xFFFFFFFF;

inline WideUnsigned MultiplyWide(std::uint64_t a, std::uint64_t b) {
#ifdef EXTENDED_HAS_INT128
  const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
  return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
#else
  const std::uint64_t aLow = a & LowHalfMask;
  const std::uint64_t aHigh = a >> 32;
  const std::uint64_t bLow = b & LowHalfMask;
  const std::uint64_t bHigh = b >> 32;
  const std::uint64_t lowLow = aLow * bLow;
  const std::uint64_t lowHigh = aLow * bHigh;
  const std::uint64_t highLow = aHigh * bLow;
  // At most 3 × (2^32 - 1): no carry is lost.
  const std::uint64_t middle = (lowLow >> 32) + (lowHigh & LowHalfMask) + (highLow & LowHalfMask);
  return {aHigh * bHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
          (middle << 32) | (lowLow & LowHalfMask)};
#endif
}

struct WideQuotient {
  std::uint64_t quotient;
  std::uint64_t remainder;
};

// Divides a 128-bit dividend by a divisor whose top bit is set; the dividend's high half must be
// below the divisor, so that the quotient fits in 64 bits.
inline WideQuotient DivideWide(WideUnsigned dividend, std::uint64_t divisor) {
#ifdef EXTENDED_HAS_INT128
  const unsigned __int128 wide =
      (static_cast<unsigned __int128>(dividend.high) << 64) | dividend.low;
  return {static_cast<std::uint64_t>(wide / divisor), static_cast<std::uint64_t>(wide % divisor)};
#else
  // Long division in base 2^32 (Knuth's algorithm D, two quotient digits): each digit is
  // estimated from the divisor's high digit and corrected at most twice. Products and remainders
  // that would pass 64 bits are formed modulo 2^64, where their true values fit.
  constexpr std::uint64_t Base = std::uint64_t{1} << 32;
  const std::uint64_t divisorHigh = divisor >> 32;
  const std::uint64_t divisorLow = divisor & LowHalfMask;
  const std::uint64_t digits[2] = {dividend.low >> 32, dividend.low & LowHalfMask};
  std::uint64_t remainder = dividend.high;
  std::uint64_t quotient = 0;
  for (const std::uint64_t digit : digits) {
    std::uint64_t estimate = remainder / divisorHigh;
    std::uint64_t estimateRemainder = remainder - estimate * divisorHigh;
    while (estimate >= Base || estimate * divisorLow > (estimateRemainder << 32 | digit)) {
      --estimate;
      estimateRemainder += divisorHigh;
      if (estimateRemainder >= Base) break;
    }
    remainder = (remainder << 32 | digit) - estimate * divisor;
    quotient = quotient << 32 | estimate;
  }
  return {quotient, remainder};
#endif
}

// Shifts right by `shift` bits (at least 1), keeping in the lowest bit whether any bit shifted
// out was set, so that the value still rounds as the exact one would.
inline WideUnsigned ShiftRightSticky(WideUnsigned value, int shift) {
  if (shift >= 128) return {0, (value.high | value.low) != 0 ? 1u : 0u};
  if (shift >= 64) {
    const int rest = shift - 64;
    const bool lost = value.low != 0 || (rest > 0 && (value.high << (64 - rest)) != 0);
    return {0, (value.high >> rest) | (lost ? 1u : 0u)};
  }
  const bool lost = (value.low << (64 - shift)) != 0;
  return {value.high >> shift,
          (value.low >> shift) | (value.high << (64 - shift)) | (lost ? 1u : 0u)};
}

// Shifts left by `shift` bits, from 0 to 127.
inline WideUnsigned ShiftLeft(WideUnsigned value, int shift) {
  if (shift == 0) return value;
  if (shift >= 64) return {value.low << (shift - 64), 0};
  return {(value.high << shift) | (value.low >> (64 - shift)), value.low << shift};
}

// Leading zero bits of a non-zero value.
inline int CountLeadingZeros(WideUnsigned value) {
  return value.high != 0 ? std::countl_zero(value.high) : 64 + std::countl_zero(value.low);
}
