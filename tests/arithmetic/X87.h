// The x87 itself, with a 64-bit significand and every exception masked: the oracle that the
// extended arithmetic is checked against. Only on x86, where long double is the x87's format.
#pragma once

#include "calc/ExtendedArithmetic.h"
#include "tests/arithmetic/OperandPairs.h"

ExtendedResult X87Operation(Operation operation, Extended a, Extended b);
DoubleResult X87RoundToDouble(Extended value);
// Loads a double onto the x87 and stores the 80-bit value.
Extended X87Widen(double value);
// The comparison as the x87's FUCOMI answers it.
std::partial_ordering X87Compare(Extended a, Extended b);
// FCHS.
Extended X87Negate(Extended value);
// Precision control 64 bits, rounding to nearest, every exception masked.
void UseX87WithSixtyFourBitSignificand();
