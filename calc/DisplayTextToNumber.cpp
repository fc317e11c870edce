// Reading a display text as an extended number, correctly rounded and in time linear in its length.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "calc/Exception.h"
#include "calc/NearestExtended.h"
#include "calc/NumberText.h"

namespace {

// The parts of a text that has the shape of a number; the value is
// (integer digits followed by fraction digits) × 10^(exponent − number of fraction digits).
struct NumberShape {
  bool negative = false;
  std::string_view integerDigits;
  std::string_view fractionDigits;
  long long exponent = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Blanks, sign, integer digits, comma and fraction digits (at least one digit or the comma),
// an optional exponent, blanks, the end. The exponent takes no further digit once it has
// reached 500, so that digit is left over and the text is not a number.
std::optional<NumberShape> ParseShape(std::string_view text) {
  NumberShape shape;
  std::size_t i = 0;
  const std::size_t end = text.size();
  while (i < end && text[i] == ' ') ++i;
  if (i < end && (text[i] == '+' || text[i] == '-')) shape.negative = text[i++] == '-';
  const std::size_t integerStart = i;
  while (i < end && IsDigit(text[i])) ++i;
  shape.integerDigits = text.substr(integerStart, i - integerStart);
  bool comma = false;
  if (i < end && text[i] == DecimalSeparator) {
    comma = true;
    const std::size_t fractionStart = ++i;
    while (i < end && IsDigit(text[i])) ++i;
    shape.fractionDigits = text.substr(fractionStart, i - fractionStart);
  }
  if (shape.integerDigits.empty() && !comma) return std::nullopt;
  if (i < end && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    while (i < end && IsDigit(text[i]) && shape.exponent < 500) {
      shape.exponent = shape.exponent * 10 + (text[i++] - '0');
    }
    if (negativeExponent) shape.exponent = -shape.exponent;
  }
  while (i < end && text[i] == ' ') ++i;
  if (i != end) return std::nullopt;
  return shape;
}

// The significant digits of a number shape, read across the comma as one string.
class SignificantDigits {
 public:
  explicit SignificantDigits(const NumberShape& shape)
      : integer_(shape.integerDigits), fraction_(shape.fractionDigits) {
    first_ = 0;
    while (first_ < Length() && At(first_) == '0') ++first_;
  }
  bool AllZero() const { return first_ == Length(); }
  std::size_t Count() const { return Length() - first_; }
  char operator[](std::size_t i) const { return At(first_ + i); }
  bool AnyNonZeroFrom(std::size_t i) const {
    for (std::size_t position = first_ + i; position < Length(); ++position) {
      if (At(position) != '0') return true;
    }
    return false;
  }
  // E for the value 0.d1d2… × 10^E, before the written exponent is applied.
  long long Exponent() const {
    return static_cast<long long>(integer_.size()) - static_cast<long long>(first_);
  }

 private:
  std::size_t Length() const { return integer_.size() + fraction_.size(); }
  char At(std::size_t i) const {
    return i < integer_.size() ? integer_[i] : fraction_[i - integer_.size()];
  }
  std::string_view integer_;
  std::string_view fraction_;
  std::size_t first_;
};

// How many leading significant digits decide the rounding of any value in [10^(e-1), 10^e).
// Such a value has a binary exponent b of at least (e - 1) × log2(10) - 1, and the midpoints
// between neighbouring extended values there are odd multiples of 2^-k, k = 64 - b (at most 16446,
// the midpoints of the denormals). A midpoint N × 2^-k = N × 5^k / 10^k with N < 2^65 has at most
// 20 + k × log10(5) + 1 significant digits; for k <= 0 it is an integer of at most e digits.
// A text cut after more digits than any midpoint has, with a non-zero digit standing for
// whatever non-zero was cut, lies on the same side of every midpoint as the whole text.
long long DecidingDigits(long long e) {
  const double lowestBinaryExponent = static_cast<double>(e - 1) * 3.321928094887362 - 1;
  const double fractionBits = std::clamp(64 - lowestBinaryExponent, 0.0, 16446.0);
  return 30 + std::max(e, 0LL) + static_cast<long long>(fractionBits * 0.6989700043360188);
}

// Beyond these decimal exponents a value is surely above the largest extended value
// (about 1.19 × 10^4932) or surely below half the smallest denormal (about 1.8 × 10^-4951).
constexpr long long OverflowExponent = 4933;
constexpr long long UnderflowExponent = -4951;

[[noreturn]] void RejectText(const std::string& text) {
  throw EConvertError("'" + text + "' is not a valid floating point value");
}

}  // namespace

Extended DisplayTextToNumber(const std::string& text) {
  const std::optional<NumberShape> shape = ParseShape(text);
  if (!shape) RejectText(text);
  const SignificantDigits digits(*shape);
  const Extended zero = Extended::FromFields(shape->negative, 0, 0);
  if (digits.AllZero()) return zero;
  const long long e = digits.Exponent() + shape->exponent;
  if (e > OverflowExponent) RejectText(text);
  if (e < UnderflowExponent) return zero;

  // Only the digits that can decide the rounding are converted, with a 1 standing for whatever
  // non-zero digits were cut, so that the cost stays linear in the length of the text.
  const std::size_t kept = std::min<std::size_t>(digits.Count(), DecidingDigits(e));
  std::string decisive;
  decisive.reserve(kept + 1);
  for (std::size_t i = 0; i < kept; ++i) decisive += digits[i];
  if (digits.AnyNonZeroFrom(kept)) decisive += '1';

  const long long exponent = e - static_cast<long long>(decisive.size());
  const std::optional<Extended> magnitude = NearestExtended(decisive, exponent);
  if (!magnitude) RejectText(text);
  return shape->negative ? -*magnitude : *magnitude;
}
