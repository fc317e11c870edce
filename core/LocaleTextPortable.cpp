// The locale comparison where there is no Windows: letter case folded by code page 1250.
#include <algorithm>

#include "core/AsciiCase.h"
#include "core/LocaleText.h"

namespace {

// The capital of a code page 1250 letter; any other byte stands for itself.
unsigned char UpperCase(unsigned char c) {
  if (c < 0x80) return static_cast<unsigned char>(AsciiUpperCase(static_cast<char>(c)));
  switch (c) {
    case 0x9A:  // s with caron
    case 0x9C:  // s with acute
    case 0x9D:  // t with caron
    case 0x9E:  // z with caron
    case 0x9F:  // z with acute
      return static_cast<unsigned char>(c - 0x10);
    case 0xB3:  // l with stroke
      return 0xA3;
    case 0xB9:  // a with ogonek
      return 0xA5;
    case 0xBA:  // s with cedilla
      return 0xAA;
    case 0xBE:  // l with caron
      return 0xBC;
    case 0xBF:  // z with dot above
      return 0xAF;
    default:
      break;
  }
  // From r with acute to t with cedilla, but for the division sign.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
  return c;
}

}  // namespace

bool LocaleSameText(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return UpperCase(static_cast<unsigned char>(x)) == UpperCase(static_cast<unsigned char>(y));
  });
}
