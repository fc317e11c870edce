// The characters of code page 1250, the 8-bit texts of a Polish Windows: their Unicode code points
// and their capitals. The one table of them: the case folding of names, the letters drawn into
// memory and the page's texts all read it.
#pragma once

#include <cstdint>

// The code point of a byte of code page 1250; U+FFFD for the five bytes it leaves undefined.
char32_t CodePoint1250(unsigned char byte);
// The capital of a letter of code page 1250 ("\xB9" a with ogonek to "\xA5", z to Z); any other
// byte stands for itself.
unsigned char UpperCase1250(unsigned char byte);
