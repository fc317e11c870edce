// Running the operations on the x87, and reading the errors from its status word.
#include "tests/arithmetic/X87.h"

#include <cstring>
#include <limits>

// Carries values between Extended and long double bit by bit, so that the x87 itself computes each
// result and nothing is rounded on the way. Arithmetic and rounding to double clear the exception
// flags, compute, then read the status word. The volatile operands and results pin the computation
// between those two steps. Precision and rounding come from the thread's control word, so
// UseX87WithSixtyFourBitSignificand must run first.
static_assert(std::numeric_limits<long double>::digits == 64,
              "the oracle needs long double to be the x87's 80-bit format");

namespace {

// The ten bytes of the 80-bit format: the significand, then sign and exponent, little-endian.
long double ToLongDouble(Extended value) {
  long double result = 0;
  const std::uint64_t significand = value.Significand();
  // The sign goes above the 15 exponent bits: -1, with exponent field 0x3FFF, gives 0xBFFF.
  const std::uint16_t signAndExponent =
      static_cast<std::uint16_t>((value.IsNegative() ? 0x8000 : 0) | value.ExponentField());
  std::memcpy(&result, &significand, sizeof significand);
  std::memcpy(reinterpret_cast<unsigned char*>(&result) + sizeof significand, &signAndExponent,
              sizeof signAndExponent);
  return result;
}

Extended FromLongDouble(long double value) {
  std::uint64_t significand;
  std::uint16_t signAndExponent;
  std::memcpy(&significand, &value, sizeof significand);
  std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&value) + sizeof significand,
              sizeof signAndExponent);
  return Extended::FromFields((signAndExponent & 0x8000) != 0, signAndExponent & 0x7FFF,
                              significand);
}

void ClearExceptions() { asm volatile("fnclex" ::: "memory"); }

FloatErrors RaisedErrors() {
  unsigned short status = 0;
  asm volatile("fnstsw %0" : "=m"(status)::"memory");
  // The FloatErrors values must equal the status word's own bits, as masking is the only
  // translation; underflow and inexact results are dropped.
  return status & (InvalidOperation | DivisionByZero | FloatOverflow);
}

}  // namespace

ExtendedResult X87Operation(Operation operation, Extended a, Extended b) {
  volatile long double x = ToLongDouble(a);
  volatile long double y = ToLongDouble(b);
  volatile long double result = 0;
  ClearExceptions();
  switch (operation) {
    case Operation::Add:
      result = x + y;
      break;
    case Operation::Subtract:
      result = x - y;
      break;
    case Operation::Multiply:
      result = x * y;
      break;
    case Operation::Divide:
      result = x / y;
      break;
  }
  const FloatErrors errors = RaisedErrors();
  return {FromLongDouble(result), errors};
}

DoubleResult X87RoundToDouble(Extended value) {
  volatile long double x = ToLongDouble(value);
  ClearExceptions();
  // The narrowing must happen after the clearing, since it is what raises overflow here.
  volatile double result = static_cast<double>(x);
  const FloatErrors errors = RaisedErrors();
  return {result, errors};
}

Extended X87Widen(double value) {
  volatile double x = value;
  volatile long double result = x;
  // Loading a signalling NaN double raises invalid, which is not left behind.
  ClearExceptions();
  return FromLongDouble(result);
}

std::partial_ordering X87Compare(Extended a, Extended b) {
  volatile long double x = ToLongDouble(a);
  volatile long double y = ToLongDouble(b);
  const long double left = x;
  const long double right = y;
  if (left < right) return std::partial_ordering::less;
  if (left > right) return std::partial_ordering::greater;
  if (left == right) return std::partial_ordering::equivalent;
  // Reached only when an operand is NaN; zeros of opposite sign have already compared equivalent.
  return std::partial_ordering::unordered;
}

Extended X87Negate(Extended value) {
  volatile long double x = ToLongDouble(value);
  // Negation flips the sign of zeros too, where 0 - x would turn +0 into +0.
  volatile long double result = -x;
  return FromLongDouble(result);
}

void UseX87WithSixtyFourBitSignificand() {
  // The low six bits mask the exceptions, bits 8 and 9 (both set) select 64-bit precision, and
  // bits 10 and 11 (both clear) round to nearest.
  const unsigned short word = 0x037F;
  asm volatile("fnclex\n\tfldcw %0" : : "m"(word) : "memory");
}
