// The exact 18-digit rounding, taken from the C library's correctly rounded "%Le" formatting.
#include "calc/RoundedDigits.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

RoundedDigits RoundTo18Digits(long double magnitude) {
  // "d.ddddddddddddddddde+dddd": 1 + 1 + 17 + 1 + 1 + 4 digits of exponent (at most 4932) + NUL
  // = 26.
  char text[32];
  std::snprintf(text, sizeof text, "%.17Le", magnitude);
  RoundedDigits rounded;
  rounded.digits[0] = text[0];
  std::memcpy(rounded.digits + 1, text + 2, RoundedDigits::Count - 1);
  rounded.exponent = std::atoi(text + 2 + RoundedDigits::Count) + 1;
  return rounded;
}
