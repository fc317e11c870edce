// The calculator's nineteen keys, pressing one, the key tokens that name them in text and the
// names a screen reader says for them.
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

inline constexpr int KeyCount = 19;
static_assert(static_cast<int>(Key::Sign) == KeyCount - 1, "the keys are numbered 0 to 18");

void PressKey(Calculator& calculator, Key key);

// The token that names a key in text: "0" to "9", ",", "BS", "C", "*", "/", "-", "+", "=" and
// "+-" (the sign).
std::string_view TokenOfKey(Key key);
// The keys of a token: one key's token, or a token made only of digits and commas, typed key by
// key. Gives nothing for any other token.
std::optional<std::vector<Key>> KeysOfToken(std::string_view token);

// What a screen reader calls the key: what it does, in Polish, in UTF-8; no two keys share one.
std::string_view NameOfKey(Key key);
