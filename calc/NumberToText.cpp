// Writing numbers as display text (15 significant digits) and as fixed text (two decimals).
#include <string>

#include "calc/NumberText.h"
#include "calc/RoundedDigits.h"

namespace {

// A decimal digit string d1 … dn (d1 not '0') with the exponent E of 0.d1…dn × 10^E.
struct Digits {
  char digit[RoundedDigits::Count];
  int count;
  int exponent;
};

Digits FromRounded(const RoundedDigits& rounded, int count) {
  Digits result{};
  for (int i = 0; i < count; ++i) result.digit[i] = rounded.digits[i];
  result.count = count;
  result.exponent = rounded.exponent;
  return result;
}

// Adds one unit in the last place of the first `count` digits; a carry out of the first digit
// leaves the single digit "1" and one more in the exponent.
void RoundUp(Digits& digits) {
  int i = digits.count - 1;
  while (i >= 0 && digits.digit[i] == '9') --i;
  if (i < 0) {
    digits.digit[0] = '1';
    digits.count = 1;
    ++digits.exponent;
    return;
  }
  ++digits.digit[i];
  digits.count = i + 1;
}

void DropTrailingZeros(Digits& digits) {
  while (digits.count > 0 && digits.digit[digits.count - 1] == '0') --digits.count;
}

// d1, then ",d2…dn" when n > 1, then "E" and E - 1 without sign or leading zeros when positive.
void AppendExponentForm(std::string& text, const Digits& digits) {
  text += digits.digit[0];
  if (digits.count > 1) {
    text += DecimalSeparator;
    text.append(digits.digit + 1, digits.count - 1);
  }
  text += 'E';
  text += std::to_string(digits.exponent - 1);
}

std::string NonFiniteText(Extended value) {
  if (value.IsNaN()) return "NAN";
  return value.IsNegative() ? "-INF" : "INF";
}

Extended Magnitude(Extended value) {
  return Extended::FromFields(false, value.ExponentField(), value.Significand());
}

}  // namespace

std::string NumberToDisplayText(Extended value) {
  if (!value.IsFinite()) return NonFiniteText(value);
  // Zero of either sign, and extended denormals, are written as zero.
  if (value.IsBelowNormal()) return "0";

  // The second rounding looks only at the 16th digit of the first: a 5 there rounds away from zero.
  const RoundedDigits rounded = RoundTo18Digits(Magnitude(value));
  Digits digits = FromRounded(rounded, 15);
  if (rounded.digits[15] >= '5') RoundUp(digits);
  DropTrailingZeros(digits);

  // At most "-" + 15 digits + "," + "E-4951" = 23 characters.
  std::string text;
  if (value.IsNegative()) text += '-';
  const int e = digits.exponent;
  if (e > 15 || e < -3) {
    AppendExponentForm(text, digits);
  } else if (e >= 1) {
    for (int i = 0; i < e; ++i) text += i < digits.count ? digits.digit[i] : '0';
    if (digits.count > e) {
      text += DecimalSeparator;
      text.append(digits.digit + e, digits.count - e);
    }
  } else {
    text += '0';
    text += DecimalSeparator;
    text.append(-e, '0');
    text.append(digits.digit, digits.count);
  }
  return text;
}

std::string NumberToFixedText(Extended value) {
  if (!value.IsFinite()) return NonFiniteText(value);
  const std::string zero = std::string("0") + DecimalSeparator + "00";
  if (value.IsBelowNormal()) return zero;

  const RoundedDigits rounded = RoundTo18Digits(Magnitude(value));
  // The rounding place is the second decimal: position E + 2 of the 18-digit string.
  const int place = rounded.exponent + 2;
  if (place < 0) return zero;
  Digits digits = FromRounded(rounded, place < RoundedDigits::Count ? place : RoundedDigits::Count);
  if (place < RoundedDigits::Count && rounded.digits[place] >= '5') RoundUp(digits);
  DropTrailingZeros(digits);
  if (digits.count == 0) return zero;

  std::string text;
  if (value.IsNegative()) text += '-';
  const int e = digits.exponent;
  if (e > 18) {
    AppendExponentForm(text, digits);
    return text;
  }
  if (e <= 0) {
    text += '0';
  } else {
    for (int i = 0; i < e; ++i) text += i < digits.count ? digits.digit[i] : '0';
  }
  text += DecimalSeparator;
  // Two decimals: the digits after the integer part, preceded by -E zeros when E < 0.
  for (int position = e; position < e + 2; ++position) {
    text += position >= 0 && position < digits.count ? digits.digit[position] : '0';
  }
  return text;
}
