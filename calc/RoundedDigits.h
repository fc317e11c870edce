// A magnitude rounded to 18 significant decimal digits: the first rounding of both number writers.
#pragma once

#include "calc/Extended.h"

struct RoundedDigits {
  static constexpr int Count = 18;
  char digits[Count];  // '0' to '9'; the first is never '0'
  int exponent;        // E, with the magnitude close to 0.digits × 10^E
};

// Rounds a positive normal magnitude (at least the smallest normal extended value, finite) to 18
// significant digits, to nearest with ties to even, exactly (not by scaling in extended
// arithmetic).
RoundedDigits RoundTo18Digits(Extended magnitude);
