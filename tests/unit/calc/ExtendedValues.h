// Extended values in the tests: exact integers, and how a value that differs is shown.
#pragma once

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <ostream>

#include "calc/ExtendedArithmetic.h"

// Every integer below 2^64 is an extended value: built from two halves, each exact as a double.
inline Extended ExactInteger(std::uint64_t value) {
  return Extended(static_cast<double>(value >> 32)) * Extended(4294967296.0) +
         Extended(static_cast<double>(value & 0xFFFFFFFF));
}

// Shown in failures as sign, exponent field and significand.
inline void PrintTo(Extended value, std::ostream* out) {
  char text[48];
  std::snprintf(text, sizeof text, "%c%04X:%016" PRIX64, value.IsNegative() ? '-' : '+',
                value.ExponentField(), value.Significand());
  *out << text;
}
