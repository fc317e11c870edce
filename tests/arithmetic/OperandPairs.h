// Edge-weighted operands for checking the extended arithmetic: pairs drawn from the classes where
// rounding and range go wrong first, and doubles of every kind.
#pragma once

#include <cstdint>
#include <random>

#include "calc/Extended.h"

enum class Operation { Add, Subtract, Multiply, Divide };

struct OperandPair {
  Extended a;
  Extended b;
};

// The same seed gives the same operands on every build.
class OperandGenerator {
 public:
  explicit OperandGenerator(std::uint64_t seed) : random_(seed) {}

  // Equal, close and far-apart exponents; cancellation to zero and to denormals; carries into a
  // new binade; exact ties at the 64th bit (short significands); results just below a power of
  // two; results near double's ties, its largest value and its denormals; denormal operands and
  // results; signed zeros; the overflow threshold; infinities and NaNs.
  OperandPair Next(Operation operation);
  // Doubles: normal, denormal, zero, infinite and NaN, either sign.
  double NextDouble();

 private:
  std::uint64_t Below(std::uint64_t bound) { return random_() % bound; }
  bool OneIn(std::uint64_t n) { return Below(n) == 0; }
  int Exponent();
  int Near(int exponent, int spread);
  std::uint64_t Significand();
  Extended Value(int exponent);
  Extended Special();
  Extended Beside(Extended value);
  int PartnerExponent(Operation operation, int exponent);

  std::mt19937_64 random_;
};

// An extended value from a sign, an unbounded exponent (value = significand × 2^(exponent - 63))
// and a significand with its top bit set: denormal below the normal range, the largest exponent
// above it.
Extended ExtendedOf(bool negative, int exponent, std::uint64_t significand);
