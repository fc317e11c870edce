// The locale comparison on Windows: CompareStringA for the user's locale, ignoring case.
#include <windows.h>

#include "core/LocaleText.h"

bool LocaleSameText(std::string_view a, std::string_view b) {
  return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.data(), static_cast<int>(a.size()),
                        b.data(), static_cast<int>(b.size())) == CSTR_EQUAL;
}
