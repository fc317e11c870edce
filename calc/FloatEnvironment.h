// The floating-point setting that all arithmetic runs in.
#pragma once

#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the arithmetic needs the 80-bit extended type (64-bit significand)");

// Sets the x87 unit to a 64-bit significand and round-to-nearest-even, with every exception masked
// and the sticky flags cleared. A C runtime's own default is not trusted (Windows starts with a
// 53-bit significand), so the program calls this at start and again after every floating-point
// error. Masked exceptions never trap: overflow is found by testing results instead.
void SetArithmeticEnvironment();

// The x87 control word now in force; the setting above makes it ArithmeticControlWord.
unsigned short ArithmeticControlWordInForce();

// All six exceptions masked (bits 0-5), precision control 64 bits (bits 8-9 = 11),
// rounding to nearest (bits 10-11 = 00).
constexpr unsigned short ArithmeticControlWord = 0x037F;
