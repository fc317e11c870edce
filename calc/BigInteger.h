// A non-negative integer of any size, with just the operations that exact decimal reading needs.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// 32-bit limbs with 64-bit intermediates, so that the i686 build (which has no 128-bit integer)
// computes exactly what the others do.
class BigInteger {
 public:
  explicit BigInteger(std::uint64_t value = 0);
  // The integer that a string of decimal digits ('0' to '9') spells.
  static BigInteger FromDecimalDigits(std::string_view digits);

  void MultiplyByPowerOfFive(std::uint64_t exponent);
  void ShiftLeft(std::uint64_t bits);
  void ShiftRightByOne();
  // Requires *this >= other.
  void Subtract(const BigInteger& other);

  // The number of bits up to and including the highest set bit; 0 for zero.
  std::uint64_t BitLength() const;
  bool IsZero() const { return limbs_.empty(); }
  // Negative, zero or positive as a is below, equal to or above b.
  friend int Compare(const BigInteger& a, const BigInteger& b);

 private:
  void MultiplyAdd(std::uint32_t factor, std::uint32_t addend);
  void Trim();

  std::vector<std::uint32_t> limbs_;  // least significant first, no leading zero limbs
};

// Where the remainder of a division lies against the divisor: what rounding a quotient needs.
enum class Remainder { Zero, BelowHalf, Half, AboveHalf };

struct BoundedQuotient {
  std::uint64_t quotient;
  Remainder remainder;
};

// numerator / denominator, whose quotient must be below 2^64.
BoundedQuotient DivideBounded(BigInteger numerator, const BigInteger& denominator);
