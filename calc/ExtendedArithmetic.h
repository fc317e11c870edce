// Arithmetic on extended numbers: the four operations and the rounding to double, each rounded to
// nearest with ties to even exactly as the x87 rounds with a 64-bit significand, and reporting the
// errors that the x87 raises.
#pragma once

#include "calc/Extended.h"

// The floating-point errors that an operation raised, as the bits of the x87 status word that hold
// them. Underflow, denormal operands and inexact results are no errors and are not reported.
using FloatErrors = unsigned;
inline constexpr FloatErrors InvalidOperation = 0x01;
inline constexpr FloatErrors DivisionByZero = 0x04;
inline constexpr FloatErrors FloatOverflow = 0x08;

// A result as the x87 gives it with every exception masked (an overflow gives an infinity, an
// invalid operation the x87's default NaN), and the errors raised on the way.
struct ExtendedResult {
  Extended value;
  FloatErrors errors;
};

struct DoubleResult {
  double value;
  FloatErrors errors;
};

ExtendedResult Add(Extended a, Extended b);
ExtendedResult Subtract(Extended a, Extended b);
ExtendedResult Multiply(Extended a, Extended b);
ExtendedResult Divide(Extended a, Extended b);

// Rounds to double: 53-bit significand, double's denormals, an infinity beyond its range.
DoubleResult RoundToDouble(Extended value);

// The results alone, for computations that cannot raise an error.
inline Extended operator+(Extended a, Extended b) { return Add(a, b).value; }
inline Extended operator-(Extended a, Extended b) { return Subtract(a, b).value; }
inline Extended operator*(Extended a, Extended b) { return Multiply(a, b).value; }
inline Extended operator/(Extended a, Extended b) { return Divide(a, b).value; }
