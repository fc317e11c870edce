// Exact arithmetic on non-negative integers in 32-bit limbs.
#include "calc/BigInteger.h"

#include <algorithm>

// Computes exactly on numbers kept as 32-bit limbs, lowest first, changing them in place. Trim
// drops zero limbs at the top, and the rest relies on that: zero has no limbs, which is what
// IsZero tests, and Compare takes the number with more limbs as the larger. DivideBounded joins
// shifting, comparing and subtracting into a binary long division that also tells how the
// remainder lies against half the divisor.
BigInteger::BigInteger(std::uint64_t value) {
  limbs_ = {static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)};
  Trim();
}

BigInteger BigInteger::FromDecimalDigits(std::string_view digits) {
  BigInteger result;
  result.limbs_.reserve(digits.size() / 9 + 1);
  // Nine digits at a time: 10^9 < 2^32.
  std::size_t i = 0;
  while (i < digits.size()) {
    const std::size_t count = std::min<std::size_t>(9, digits.size() - i);
    std::uint32_t chunk = 0;
    std::uint32_t scale = 1;
    for (std::size_t j = 0; j < count; ++j) {
      chunk = chunk * 10 + static_cast<std::uint32_t>(digits[i + j] - '0');
      scale *= 10;
    }
    // Makes room for the chunk's digits and adds them: for "1234567890123" the second chunk is
    // "0123", so 123456789 is multiplied by 10^4 and 123 is added.
    result.MultiplyAdd(scale, chunk);
    i += count;
  }
  return result;
}

void BigInteger::MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
  std::uint64_t carry = addend;
  for (std::uint32_t& limb : limbs_) {
    // Cannot overflow: (2^32 - 1) × (2^32 - 1) + (2^32 - 1) is still below 2^64.
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  // When the number was zero the loop had no limbs to visit, and the addend becomes the first limb
  // here.
  if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  Trim();
}

void BigInteger::MultiplyByPowerOfFive(std::uint64_t exponent) {
  // 5^13 is the largest power of five below 2^32.
  constexpr std::uint32_t FiveToThirteen = 1220703125;
  for (; exponent >= 13; exponent -= 13) MultiplyAdd(FiveToThirteen, 0);
  // At most 5^12 is left, which fits 32 bits. An exponent of 30 takes two rounds above and then
  // 5^4 = 625.
  std::uint32_t rest = 1;
  for (; exponent > 0; --exponent) rest *= 5;
  MultiplyAdd(rest, 0);
}

void BigInteger::ShiftLeft(std::uint64_t bits) {
  // Zero must leave early, or the insertion below would give it zero limbs and IsZero would fail.
  if (IsZero() || bits == 0) return;
  const std::size_t wholeLimbs = static_cast<std::size_t>(bits / 32);
  const unsigned partBits = static_cast<unsigned>(bits % 32);
  // With whole limbs only, the shift by 32 - partBits would be by 32, which is undefined for a
  // 32-bit value.
  if (partBits != 0) {
    std::uint32_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint32_t next = limb >> (32 - partBits);
      limb = (limb << partBits) | carry;
      carry = next;
    }
    if (carry != 0) limbs_.push_back(carry);
  }
  limbs_.insert(limbs_.begin(), wholeLimbs, 0);
}

void BigInteger::ShiftRightByOne() {
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    const std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] << 31 : 0;
    limbs_[i] = (limbs_[i] >> 1) | high;
  }
  Trim();
}

void BigInteger::Subtract(const BigInteger& other) {
  std::uint32_t borrow = 0;
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    // 64 bits wide because a limb of 2^32 - 1 plus the borrow is 2^32.
    const std::uint64_t subtrahend =
        std::uint64_t{i < other.limbs_.size() ? other.limbs_[i] : 0u} + borrow;
    borrow = limbs_[i] < subtrahend ? 1 : 0;
    limbs_[i] = static_cast<std::uint32_t>(limbs_[i] - subtrahend);
  }
  Trim();
}

std::uint64_t BigInteger::BitLength() const {
  if (IsZero()) return 0;
  std::uint32_t top = limbs_.back();
  std::uint64_t bits = 32 * std::uint64_t{limbs_.size() - 1};
  while (top != 0) {
    ++bits;
    top >>= 1;
  }
  return bits;
}

int Compare(const BigInteger& a, const BigInteger& b) {
  if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
  for (std::size_t i = a.limbs_.size(); i-- > 0;) {
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
  }
  return 0;
}

void BigInteger::Trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

BoundedQuotient DivideBounded(BigInteger numerator, const BigInteger& denominator) {
  std::uint64_t quotient = 0;
  BigInteger divisor = denominator;
  // The quotient is below 2^64, so bit 63 is the highest it can have. The denominator must not be
  // zero.
  divisor.ShiftLeft(63);
  for (int bit = 63; bit >= 0; --bit) {
    if (Compare(numerator, divisor) >= 0) {
      numerator.Subtract(divisor);
      quotient |= std::uint64_t{1} << bit;
    }
    divisor.ShiftRightByOne();
  }
  // What is left is the remainder: twice it against the denominator places it.
  if (numerator.IsZero()) return {quotient, Remainder::Zero};
  // For 7 / 2 the quotient is 3 and 1 is left; doubled it equals 2, so the remainder is Half.
  numerator.ShiftLeft(1);
  const int half = Compare(numerator, denominator);
  return {quotient,
          half < 0 ? Remainder::BelowHalf : (half == 0 ? Remainder::Half : Remainder::AboveHalf)};
}
