// The characters of code page 1250, the 8-bit texts of a Polish Windows, as Unicode code points.
#pragma once

#include <cstdint>

// The code point of a byte of code page 1250; U+FFFD for the five bytes it leaves undefined.
char32_t CodePoint1250(unsigned char byte);
