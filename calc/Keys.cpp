// Pressing a key, reading key tokens, and the keys' spoken names.
#include "calc/Keys.h"

#include <array>
#include <string>

#include "calc/NumberText.h"

void PressKey(Calculator& calculator, Key key) {
  switch (key) {
    case Key::Comma:
      calculator.EnterCharacter(std::string(1, DecimalSeparator));
      break;
    case Key::Backspace:
      calculator.Backspace();
      break;
    case Key::Clear:
      calculator.Clear();
      break;
    case Key::Multiply:
      calculator.Operator(OpMultiply);
      break;
    case Key::Divide:
      calculator.Operator(OpDivide);
      break;
    case Key::Subtract:
      calculator.Operator(OpSubtract);
      break;
    case Key::Add:
      calculator.Operator(OpAdd);
      break;
    case Key::Equals:
      calculator.Equals();
      break;
    case Key::Sign:
      calculator.ChangeSign();
      break;
    default:
      calculator.EnterCharacter(std::string(1, static_cast<char>('0' + static_cast<int>(key))));
      break;
  }
}

namespace {

// Each key's token, in the order of the keys.
constexpr std::array<std::string_view, KeyCount> Tokens = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ",", "BS", "C", "*", "/", "-", "+", "=", "+-",
};
static_assert(Tokens[static_cast<int>(Key::Comma)][0] == DecimalSeparator);

// What each key does, in the words a child hears from a screen reader, in the order of the keys.
constexpr std::array<std::string_view, KeyCount> Names = {
    "0",         "1",     "2",    "3",         "4",           "5",       "6",
    "7",         "8",     "9",    "przecinek", "cofnij",      "wyczyść", "razy",
    "podzielić", "minus", "plus", "równa się", "zmiana znaku"};

}  // namespace

std::string_view TokenOfKey(Key key) { return Tokens[static_cast<std::size_t>(key)]; }

std::optional<std::vector<Key>> KeysOfToken(std::string_view token) {
  for (int key = static_cast<int>(Key::Comma) + 1; key < KeyCount; ++key) {
    if (token == Tokens[key]) return std::vector{static_cast<Key>(key)};
  }
  if (token.empty()) return std::nullopt;
  std::vector<Key> keys;
  for (const char c : token) {
    if (c == DecimalSeparator) {
      keys.push_back(Key::Comma);
    } else if (c >= '0' && c <= '9') {
      keys.push_back(static_cast<Key>(c - '0'));
    } else {
      return std::nullopt;
    }
  }
  return keys;
}

std::string_view NameOfKey(Key key) { return Names[static_cast<std::size_t>(key)]; }
