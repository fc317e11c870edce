// Generates conversion cases and computes their answers with MPFR, which rounds exactly.
#include "tests/differential/CaseGenerator.h"

// MPFR declares its functions for intmax_t and uintmax_t only when asked.
#define MPFR_USE_INTMAX_T
#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// MPFR emulating the extended format: 64-bit significand, exponents of 0.1b × 2^e from the
// smallest denormal 2^-16445 = 0.1b × 2^-16444 to the largest value just below 2^16384.
class ExtendedRange {
 public:
  ExtendedRange() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
    mpfr_set_emin(-16444);
    mpfr_set_emax(16384);
  }
  ~ExtendedRange() {
    mpfr_set_emin(emin_);
    mpfr_set_emax(emax_);
  }

 private:
  mpfr_exp_t emin_;
  mpfr_exp_t emax_;
};

constexpr std::uint64_t Top = Extended::IntegerBit;
constexpr int LowestNormal = 1 - Extended::ExponentBias;

// Sets an MPFR number of at least 64 bits exactly to an extended value.
void SetExtended(mpfr_t target, Extended value) {
  mpfr_set_uj(target, value.Significand(), MPFR_RNDN);
  const int exponent =
      value.ExponentField() == 0 ? LowestNormal : value.ExponentField() - Extended::ExponentBias;
  mpfr_mul_2si(target, target, exponent - 63, MPFR_RNDN);
  if (value.IsNegative()) mpfr_neg(target, target, MPFR_RNDN);
}

// The extended value of a finite MPFR number that is one already (64 bits, in the extended range,
// on the denormals' grid below it).
Extended GetExtended(const mpfr_t value) {
  const bool negative = mpfr_signbit(value) != 0;
  if (mpfr_zero_p(value)) return Extended::FromFields(negative, 0, 0);
  // value = 0.1… × 2^binaryExponent, so its top bit has the weight 2^(binaryExponent - 1).
  const int exponent = static_cast<int>(mpfr_get_exp(value)) - 1;
  mpfr_t significand;
  mpfr_init2(significand, 64);
  mpfr_abs(significand, value, MPFR_RNDN);
  mpfr_mul_2si(significand, significand, 63 - exponent, MPFR_RNDN);
  std::uint64_t bits = mpfr_get_uj(significand, MPFR_RNDN);
  mpfr_clear(significand);
  if (exponent >= LowestNormal) {
    return Extended::FromFields(
        negative, static_cast<std::uint16_t>(exponent + Extended::ExponentBias), bits);
  }
  return Extended::FromFields(negative, 0, bits >> (LowestNormal - exponent));
}

// The next extended value up from a finite non-negative one; 2^16384 above the largest, as if
// the range were wider.
void SetNextUp(mpfr_t target, Extended value) {
  if (value == LargestExtended) {
    mpfr_set_ui_2exp(target, 1, 16384, MPFR_RNDN);
    return;
  }
  std::uint64_t significand = value.Significand() + 1;
  std::uint16_t field = value.ExponentField();
  if (field == 0 && (significand & Top) != 0) field = 1;
  if (significand == 0) {
    significand = Top;
    ++field;
  }
  SetExtended(target, Extended::FromFields(false, field, significand));
}

// A number 0.digits × 10^exponent; digits has no leading zero.
struct Decimal {
  bool negative;
  std::string digits;
  long exponent;
};

std::optional<Extended> CorrectlyRounded(const Decimal& decimal) {
  const ExtendedRange range;
  const std::string text =
      (decimal.negative ? "-0." : "0.") + decimal.digits + "e" + std::to_string(decimal.exponent);
  mpfr_t value;
  mpfr_init2(value, 64);
  int inexact = mpfr_strtofr(value, text.c_str(), nullptr, 10, MPFR_RNDN);
  mpfr_subnormalize(value, inexact, MPFR_RNDN);
  std::optional<Extended> result;
  if (!mpfr_inf_p(value)) result = GetExtended(value);
  mpfr_clear(value);
  return result;
}

std::string RandomDigits(std::mt19937_64& random, std::size_t count) {
  std::string digits(count, '0');
  for (char& digit : digits) digit = static_cast<char>('0' + random() % 10);
  return digits;
}

std::string Zeros(long count) { return std::string(static_cast<std::size_t>(count), '0'); }

// Writes a decimal as a display text in one of several equivalent shapes: the written exponent
// (at most 499 either way) carries part of the scale, leading or trailing zeros the rest.
std::string DisplayText(std::mt19937_64& random, const Decimal& decimal) {
  std::string text = decimal.negative ? "-" : (random() % 4 == 0 ? "+" : "");
  const long n = static_cast<long>(decimal.digits.size());
  long written = std::clamp(decimal.exponent - static_cast<long>(random() % 40) + 20, -499L, 499L);
  if (random() % 3 == 0) written = std::clamp(decimal.exponent, -499L, 499L);
  const long point = decimal.exponent - written;  // the comma goes after this many digits
  if (point <= 0) {
    text += (random() % 2 ? "0," : ",") + Zeros(-point) + decimal.digits;
  } else if (point >= n) {
    text += decimal.digits + Zeros(point - n);
    if (random() % 2) text += ',';
  } else {
    text += decimal.digits.substr(0, point) + ',' + decimal.digits.substr(point);
  }
  if (written != 0 || random() % 2) text += (random() % 2 ? "E" : "e") + std::to_string(written);
  return text;
}

Extended RandomExtended(std::mt19937_64& random, int lowestExponent, int highestExponent) {
  const std::uint64_t significand = random() | Top;
  const int exponent =
      lowestExponent + static_cast<int>(random() % (highestExponent - lowestExponent + 1));
  return Extended::FromFields(false, static_cast<std::uint16_t>(exponent + Extended::ExponentBias),
                              significand);
}

// The exact decimal digits of an MPFR value that has a finite decimal expansion of at most
// 17000 digits (every binary fraction within the extended range has one).
Decimal ExactDecimal(const mpfr_t value) {
  mpfr_exp_t exponent = 0;
  char* text = mpfr_get_str(nullptr, &exponent, 10, 17000, value, MPFR_RNDN);
  std::string digits = text[0] == '-' ? text + 1 : text;
  mpfr_free_str(text);
  digits.erase(digits.find_last_not_of('0') + 1);
  return Decimal{false, digits, static_cast<long>(exponent)};
}

// The midpoint between a random extended value (normal or denormal) and the next one up; now and
// then one where rounding up crosses into the next binade, into the normal range or beyond the
// range.
Decimal Midpoint(std::mt19937_64& random) {
  Extended low;
  if (random() % 8 == 0) {
    // The largest denormal, the largest value, and the values just below powers of two.
    const Extended edges[] = {
        Extended::FromFields(false, 0, Top - 1),
        LargestExtended,
        Extended::FromFields(
            false, static_cast<std::uint16_t>(Extended::ExponentBias + random() % 32000 - 16001),
            ~std::uint64_t{0}),
    };
    low = edges[random() % std::size(edges)];
  } else if (random() % 4 == 0) {
    // Denormals, and the lowest normal values counted in the denormals' units.
    const std::uint64_t bits = random() >> (random() % 64);
    low = Extended::FromFields(false, bits >> 63, bits);
  } else {
    low = RandomExtended(random, -16382, 16383);
  }
  mpfr_t sum;
  mpfr_init2(sum, 128);
  SetExtended(sum, low);
  mpfr_t upper;
  mpfr_init2(upper, 128);
  SetNextUp(upper, low);
  mpfr_add(sum, sum, upper, MPFR_RNDN);
  mpfr_div_2ui(sum, sum, 1, MPFR_RNDN);
  Decimal midpoint = ExactDecimal(sum);
  mpfr_clear(upper);
  mpfr_clear(sum);
  return midpoint;
}

// A midpoint, or a text just below or just above it.
Decimal NearMidpoint(std::mt19937_64& random) {
  Decimal decimal = Midpoint(random);
  switch (random() % 4) {
    case 0:  // exactly the midpoint, with or without trailing zeros
      decimal.digits += Zeros(static_cast<long>(random() % 30));
      break;
    case 1:  // far digits above it
      decimal.digits += Zeros(static_cast<long>(random() % 20000)) + "1";
      break;
    case 2:  // just below it: the last digit lowered, then nines
      decimal.digits.back() = static_cast<char>(decimal.digits.back() - 1);
      decimal.digits += std::string(random() % 50, '9');
      decimal.digits.erase(decimal.digits.find_last_not_of('0') + 1);
      if (decimal.digits.empty()) decimal = Decimal{false, "1", decimal.exponent - 20};
      break;
    default:  // cut short, which is below it
      if (decimal.digits.size() > 1) decimal.digits.pop_back();
      decimal.digits.erase(decimal.digits.find_last_not_of('0') + 1);
      break;
  }
  return decimal;
}

Decimal RandomDecimal(std::mt19937_64& random) {
  static const long edges[] = {4932, 4933, 4931, -4931, -4940, -4950, -4951, -4952, 0, 308, -307};
  const std::size_t length = random() % 8 == 0 ? 20 + random() % 30000 : 1 + random() % 40;
  std::string digits = RandomDigits(random, length);
  digits[0] = static_cast<char>('1' + random() % 9);
  long exponent = static_cast<long>(random() % 1000) - 500;
  if (random() % 3 == 0) exponent = edges[random() % std::size(edges)];
  if (random() % 5 == 0) exponent = static_cast<long>(random() % 9900) - 4960;
  if (random() % 3 == 0) {
    // Typed numbers: up to 19 digits scaled by at most 10^27 either way.
    digits = RandomDigits(random, 1 + random() % 19);
    digits[0] = static_cast<char>('1' + random() % 9);
    exponent = static_cast<long>(digits.size()) + static_cast<long>(random() % 55) - 27;
  }
  return Decimal{false, digits, exponent};
}

}  // namespace

std::vector<ReadingCase> MakeReadingCases(std::mt19937_64& random, int count) {
  std::vector<ReadingCase> cases;
  cases.reserve(count);
  for (int i = 0; i < count; ++i) {
    Decimal decimal = random() % 2 ? NearMidpoint(random) : RandomDecimal(random);
    decimal.negative = random() % 2;
    cases.push_back(ReadingCase{DisplayText(random, decimal), CorrectlyRounded(decimal)});
  }
  return cases;
}

std::vector<WritingCase> MakeWritingCases(std::mt19937_64& random, int count) {
  std::vector<WritingCase> cases;
  cases.reserve(count);
  mpfr_t exact;
  mpfr_init2(exact, 64);
  for (int i = 0; i < count; ++i) {
    Extended value;
    if (random() % 2) {
      value = RandomExtended(random, -16382, 16383);
    } else {
      double asDouble;
      do {
        const std::uint64_t bits = random();
        std::memcpy(&asDouble, &bits, sizeof asDouble);
      } while (!std::isfinite(asDouble) || asDouble == 0);
      value = std::fabs(asDouble);
    }
    SetExtended(exact, value);
    mpfr_exp_t exponent = 0;
    char digits[RoundedDigits::Count + 2];
    mpfr_get_str(digits, &exponent, 10, RoundedDigits::Count, exact, MPFR_RNDN);
    WritingCase c{value, {}};
    std::memcpy(c.expected.digits, digits, RoundedDigits::Count);
    c.expected.exponent = static_cast<int>(exponent);
    cases.push_back(c);
  }
  mpfr_clear(exact);
  return cases;
}
