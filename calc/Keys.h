// The calculator's nineteen keys, pressing one, and the key tokens that name them in text.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "calc/Calculator.h"

enum class Key {
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  Comma,
  Backspace,
  Clear,
  Multiply,
  Divide,
  Subtract,
  Add,
  Equals,
  Sign,
};

void PressKey(Calculator& calculator, Key key);

// A token is "0" to "9", ",", "+", "-", "*", "/", "=", "+-" (sign), "BS" or "C"; a token made only
// of digits and commas is typed key by key. Gives nothing for any other token.
std::optional<std::vector<Key>> KeysOfToken(std::string_view token);
