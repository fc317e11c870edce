// Pressing a key, and reading key tokens.
#include "calc/Keys.h"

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

std::optional<std::vector<Key>> KeysOfToken(std::string_view token) {
  if (token == "+") return std::vector{Key::Add};
  if (token == "-") return std::vector{Key::Subtract};
  if (token == "*") return std::vector{Key::Multiply};
  if (token == "/") return std::vector{Key::Divide};
  if (token == "=") return std::vector{Key::Equals};
  if (token == "+-") return std::vector{Key::Sign};
  if (token == "BS") return std::vector{Key::Backspace};
  if (token == "C") return std::vector{Key::Clear};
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
