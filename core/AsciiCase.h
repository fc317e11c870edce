// The capital of an ASCII letter; any other character stands for itself. Names of classes,
// properties and resources compare this way, whatever the user's language.
#pragma once

constexpr char AsciiUpperCase(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
