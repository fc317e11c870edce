// The characters of code page 1250, the 8-bit texts of a Polish Windows: their Unicode code points
// and their capitals. The one table of them: the case folding of names, the letters drawn into
// memory and the texts that leave the program in UTF-8 all read it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The code point of a byte of code page 1250; U+FFFD for the five bytes it leaves undefined.
char32_t CodePoint1250(unsigned char byte);
// The capital of a letter of code page 1250 ("\xB9" a with ogonek to "\xA5", z to Z); any other
// byte stands for itself.
unsigned char UpperCase1250(unsigned char byte);
// The text in UTF-8, as the seam's texts for assistive technology and the page's are.
std::string Utf8Of1250(std::string_view text);
