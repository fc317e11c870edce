// The locale comparison where there is no Windows: letter case folded by code page 1250.
#include <algorithm>

#include "core/CodePage1250.h"
#include "core/LocaleText.h"

bool LocaleSameText(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return UpperCase1250(static_cast<unsigned char>(x)) ==
           UpperCase1250(static_cast<unsigned char>(y));
  });
}
