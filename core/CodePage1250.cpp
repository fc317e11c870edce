// Code page 1250's upper half, as Windows defines it (its lower half is ASCII), and the capitals
// that Unicode gives its letters, and its texts in UTF-8.
#include "core/CodePage1250.h"

#include <array>

namespace {

constexpr std::array<char16_t, 128> UpperHalf{
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021, 0xFFFD, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

constexpr char32_t CodePointOf(unsigned char byte) {
  return byte < 0x80 ? char32_t{byte} : char32_t{UpperHalf[byte - 0x80]};
}

// The capital of a letter of the Latin alphabets that code page 1250 holds (Basic Latin, Latin-1
// and Latin Extended-A), as Unicode pairs them.
constexpr char32_t UpperCodePoint(char32_t point) {
  if (point >= U'a' && point <= U'z') return point - 0x20;
  if (point >= 0xE0 && point <= 0xFE && point != 0xF7) return point - 0x20;
  // Latin Extended-A pairs a capital with the small letter after it, from an even code point...
  if ((point >= 0x100 && point <= 0x137) || (point >= 0x14A && point <= 0x177)) return point & ~1u;
  // ...or, in two runs, from an odd one.
  if ((point >= 0x139 && point <= 0x148) || (point >= 0x179 && point <= 0x17E)) {
    return point % 2 == 0 ? point - 1 : point;
  }
  return point;
}

// Each byte's capital: the byte whose code point is the capital of its own.
constexpr std::array<unsigned char, 256> Capitals = [] {
  std::array<unsigned char, 256> capitals{};
  for (int byte = 0; byte < 256; ++byte) {
    capitals[byte] = static_cast<unsigned char>(byte);
    const char32_t upper = UpperCodePoint(CodePointOf(static_cast<unsigned char>(byte)));
    if (upper == CodePointOf(static_cast<unsigned char>(byte))) continue;
    for (int other = 0; other < 256; ++other) {
      if (CodePointOf(static_cast<unsigned char>(other)) == upper) {
        capitals[byte] = static_cast<unsigned char>(other);
      }
    }
  }
  return capitals;
}();

}  // namespace

char32_t CodePoint1250(unsigned char byte) { return CodePointOf(byte); }

unsigned char UpperCase1250(unsigned char byte) { return Capitals[byte]; }

std::string Utf8Of1250(std::string_view text) {
  std::string utf8;
  utf8.reserve(text.size());
  for (const char c : text) {
    const char32_t point = CodePointOf(static_cast<unsigned char>(c));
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
