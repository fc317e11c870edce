// The conversions between numbers and display text, with the comma as decimal separator.
#pragma once

#include <string>

#include "calc/Extended.h"

// Fixed for the whole run: the system's regional settings are never consulted.
inline constexpr char DecimalSeparator = ',';

// Reads a display text: blanks, a sign, digits with at most one comma, an exponent, blanks;
// correctly rounded (ties to even) to the extended type, for texts of any length.
// Raises EConvertError for a text that is not a number or whose value is beyond the extended range.
Extended DisplayTextToNumber(const std::string& text);

// Writes 15 significant digits, in exponent form from 10^15 up and below 0.0001; at most 23
// characters.
std::string NumberToDisplayText(Extended value);

// Writes the value with exactly two decimals (exponent form from 10^18 up).
std::string NumberToFixedText(Extended value);
