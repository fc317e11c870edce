// The floating-point setting that the program runs in. The arithmetic itself is done in integers
// (calc/ExtendedArithmetic.h) and needs no setting: a DLL or driver that changes the x87 control
// word behind the program's back changes no result. On x86 the program still sets the x87 as the
// arithmetic computes, since that costs nothing.
#pragma once

// On x86: the x87 at a 64-bit significand and round-to-nearest-even, with every exception masked
// and the sticky flags cleared; a C runtime's own default is not trusted (Windows starts with a
// 53-bit significand). The program calls this at start and again after every floating-point
// error. Elsewhere it does nothing.
void SetArithmeticEnvironment();

#if defined(__i386__) || defined(__x86_64__)
#define HAS_X87_CONTROL_WORD 1

// The x87 control word now in force; the setting above makes it ArithmeticControlWord.
unsigned short ArithmeticControlWordInForce();

// All six exceptions masked (bits 0-5), precision control 64 bits (bits 8-9 = 11),
// rounding to nearest (bits 10-11 = 00).
inline constexpr unsigned short ArithmeticControlWord = 0x037F;
#endif
