// Drawing operands from the edge-weighted classes.
#include "tests/arithmetic/OperandPairs.h"

#include <cstring>
#include <iterator>

namespace {

constexpr int LowestNormal = 1 - Extended::ExponentBias;
constexpr int Highest = Extended::ExponentBias;
constexpr int LowestDenormal = LowestNormal - 63;
constexpr std::uint64_t Top = Extended::IntegerBit;

// Exponents where something changes: the extended range's ends and its denormals, double's range
// ends and its denormals, and the middle.
constexpr int Edges[] = {Highest,
                         Highest + 1,
                         LowestNormal,
                         LowestNormal - 32,
                         LowestDenormal,
                         1023,
                         1024,
                         -1022,
                         -1074,
                         -1075,
                         0,
                         1,
                         -1,
                         64,
                         -64};

}  // namespace

Extended ExtendedOf(bool negative, int exponent, std::uint64_t significand) {
  if (exponent > Highest) exponent = Highest;
  if (exponent >= LowestNormal) {
    return Extended::FromFields(
        negative, static_cast<std::uint16_t>(exponent + Extended::ExponentBias), significand);
  }
  const int shift = LowestNormal - exponent;
  const std::uint64_t denormal = shift >= 64 ? 0 : significand >> shift;
  return Extended::FromFields(negative, 0, denormal == 0 ? 1 : denormal);
}

int OperandGenerator::Near(int exponent, int spread) {
  return exponent + static_cast<int>(Below(2 * spread + 1)) - spread;
}

int OperandGenerator::Exponent() {
  switch (Below(4)) {
    case 0:
      return LowestDenormal + static_cast<int>(Below(Highest - LowestDenormal + 1));
    case 1:
      return Near(0, 70);
    default:
      return Near(Edges[Below(std::size(Edges))], OneIn(2) ? 2 : 70);
  }
}

std::uint64_t OperandGenerator::Significand() {
  // The bit patterns of the low 11 bits that decide the rounding to double: its ties and their
  // neighbours.
  static constexpr std::uint64_t DoubleEnds[] = {0x400, 0x3FF, 0x401, 0x000, 0x7FF, 0x200, 0x600};
  switch (Below(6)) {
    case 0:  // just below a power of two
      return ~std::uint64_t{0} - Below(4);
    case 1:  // just above one
      return Top + Below(4);
    case 2: {  // few significant bits: products and quotients that end on a tie
      const int bits = 1 + static_cast<int>(Below(40));
      return (random_() | Top) & ~(~std::uint64_t{0} >> bits);
    }
    case 3: {  // near a tie of the rounding to double, some just below double's largest value
      const std::uint64_t high = OneIn(3) ? ~std::uint64_t{0} : random_() | Top;
      return (high & ~std::uint64_t{0x7FF}) | DoubleEnds[Below(std::size(DoubleEnds))];
    }
    default:
      return random_() | Top;
  }
}

Extended OperandGenerator::Value(int exponent) {
  return ExtendedOf(OneIn(2), exponent, Significand());
}

Extended OperandGenerator::Special() {
  const bool negative = OneIn(2);
  switch (Below(6)) {
    case 0:
      return Extended::FromFields(negative, 0, 0);
    case 1:
      return Extended::FromFields(negative, Extended::SpecialExponent, Top);
    case 2:  // quiet NaN, sometimes the x87's default one
      return Extended::FromFields(negative, Extended::SpecialExponent,
                                  Top | Extended::QuietBit | (OneIn(2) ? 0 : random_() >> 2));
    case 3:  // signalling NaN
      return Extended::FromFields(negative, Extended::SpecialExponent,
                                  Top | ((random_() >> 2) | 1));
    case 4:  // denormal
      return Extended::FromFields(negative, 0, random_() >> (1 + Below(63)));
    default:
      return Extended::FromFields(negative, 0x7FFE, ~std::uint64_t{0} - Below(2));
  }
}

Extended OperandGenerator::Beside(Extended value) {
  const std::uint64_t significand = value.Significand() + Below(7) - 3;
  const bool keepsForm =
      value.ExponentField() == 0 ? (significand & Top) == 0 : (significand & Top) != 0;
  if (!keepsForm) return value;
  return Extended::FromFields(value.IsNegative(), value.ExponentField(), significand);
}

int OperandGenerator::PartnerExponent(Operation operation, int exponent) {
  if (operation == Operation::Add || operation == Operation::Subtract) {
    static constexpr int Distances[] = {0, 1, 2, 63, 64, 65, 66};
    int distance = static_cast<int>(OneIn(2) ? Distances[Below(std::size(Distances))] : Below(300));
    if (OneIn(8)) distance = static_cast<int>(Below(Highest - LowestDenormal));
    return OneIn(2) ? exponent - distance : exponent + distance;
  }
  // The result's exponent aimed at an edge: the product's is about the sum of the operands'.
  const int result = Near(Edges[Below(std::size(Edges))], OneIn(2) ? 2 : 70);
  return operation == Operation::Multiply ? result - exponent : exponent - result;
}

OperandPair OperandGenerator::Next(Operation operation) {
  if (OneIn(16)) {
    // Zeros, infinities, NaNs and denormals, with each other and with anything.
    const int exponent = Exponent();
    return OneIn(2) ? OperandPair{Special(), OneIn(2) ? Special() : Value(exponent)}
                    : OperandPair{Value(exponent), Special()};
  }
  const Extended a = Value(Exponent());
  if (OneIn(8)) {
    // Cancellation: a + (-a) or a - a, and their neighbours; a / a, a × a.
    const Extended b = Beside(a);
    return {a, operation == Operation::Add ? -b : b};
  }
  const int exponent =
      a.ExponentField() == 0 ? LowestNormal : a.ExponentField() - Extended::ExponentBias;
  return {a, Value(PartnerExponent(operation, exponent))};
}

double OperandGenerator::NextDouble() {
  std::uint64_t bits = random_();
  switch (Below(6)) {
    case 0: {  // denormal or zero: the sign and up to 52 of the low bits
      const int kept = Below(53);
      bits &= (std::uint64_t{1} << 63) | (kept == 0 ? 0 : ~std::uint64_t{0} >> (64 - kept));
      break;
    }
    case 1:  // infinite or NaN
      bits |= std::uint64_t{0x7FF} << 52;
      if (OneIn(3)) bits &= ~((std::uint64_t{1} << 52) - 1);
      break;
    case 2:  // near the ends of the normal range
      bits = (bits & ~(std::uint64_t{0x7FF} << 52)) |
             (std::uint64_t{OneIn(2) ? 0x7FEu - Below(3) : 1u + Below(3)} << 52);
      break;
    default:
      break;
  }
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}
