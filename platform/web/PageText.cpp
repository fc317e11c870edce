// Code page 1250 to UTF-8, one character at a time.
#include "platform/web/PageText.h"

#include "core/CodePage1250.h"

std::string PageText(const std::string& text) {
  std::string utf8;
  utf8.reserve(text.size());
  for (const char c : text) {
    const char32_t point = CodePoint1250(static_cast<unsigned char>(c));
    if (point < 0x80) {
      utf8.push_back(static_cast<char>(point));
    } else if (point < 0x800) {
      utf8.push_back(static_cast<char>(0xC0 | point >> 6));
      utf8.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else {
      utf8.push_back(static_cast<char>(0xE0 | point >> 12));
      utf8.push_back(static_cast<char>(0x80 | (point >> 6 & 0x3F)));
      utf8.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    }
  }
  return utf8;
}
