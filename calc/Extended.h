// The calculator's number: the x87's 80-bit extended format as a plain value, the same on every
// processor and with every compiler.
#pragma once

#include <compare>
#include <cstdint>

// Sign, 15-bit biased exponent and 64-bit significand with an explicit integer bit, as the x87
// stores them. A normal value is significand × 2^(exponent field - 16383 - 63) with the integer
// bit set; a denormal has the exponent field 0, the integer bit clear and the scale of the
// smallest normal; 0x7FFF holds the infinities (significand 2^63) and the NaNs. Only these
// canonical encodings occur: the x87's pseudo-denormals, unnormals and pseudo-NaNs are never made.
class Extended {
 public:
  static constexpr std::uint16_t ExponentBias = 16383;
  static constexpr std::uint16_t SpecialExponent = 0x7FFF;
  static constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;
  static constexpr std::uint64_t QuietBit = std::uint64_t{1} << 62;

  // Positive zero.
  constexpr Extended() = default;
  // Widening a double is exact, as it is for the x87's load, so it is not explicit. A signalling
  // NaN comes out quiet, as the x87 loads it, without the invalid operation that the load reports:
  // the calculator never holds a NaN.
  Extended(double value);
  static constexpr Extended FromFields(bool negative, std::uint16_t exponentField,
                                       std::uint64_t significand) {
    Extended value;
    value.signAndExponent_ =
        static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (exponentField & SpecialExponent));
    value.significand_ = significand;
    return value;
  }

  constexpr bool IsNegative() const { return (signAndExponent_ & 0x8000) != 0; }
  constexpr std::uint16_t ExponentField() const { return signAndExponent_ & SpecialExponent; }
  constexpr std::uint64_t Significand() const { return significand_; }

  constexpr bool IsZero() const { return ExponentField() == 0 && significand_ == 0; }
  // Zero or a denormal: below the smallest normal value in magnitude.
  constexpr bool IsBelowNormal() const { return ExponentField() == 0; }
  constexpr bool IsFinite() const { return ExponentField() != SpecialExponent; }
  constexpr bool IsInfinite() const { return !IsFinite() && significand_ == IntegerBit; }
  constexpr bool IsNaN() const { return !IsFinite() && significand_ != IntegerBit; }
  constexpr bool IsSignallingNaN() const { return IsNaN() && (significand_ & QuietBit) == 0; }

  // The sign changed, whatever the value (a NaN's too), as the x87's FCHS does.
  constexpr Extended operator-() const {
    return FromFields(!IsNegative(), ExponentField(), significand_);
  }

  // Both zeros are equal; a NaN is unordered with everything, itself included.
  friend bool operator==(Extended a, Extended b) { return (a <=> b) == 0; }
  friend std::partial_ordering operator<=>(Extended a, Extended b);

 private:
  std::uint64_t significand_ = 0;
  std::uint16_t signAndExponent_ = 0;
};

// The largest finite value, the smallest normal one and the smallest denormal, as bit patterns.
constexpr Extended LargestExtended = Extended::FromFields(false, 0x7FFE, ~std::uint64_t{0});
constexpr Extended SmallestNormalExtended = Extended::FromFields(false, 1, Extended::IntegerBit);
constexpr Extended SmallestDenormalExtended = Extended::FromFields(false, 0, 1);
inline constexpr Extended ExtendedInfinity =
    Extended::FromFields(false, Extended::SpecialExponent, Extended::IntegerBit);
