// Setting and reading the x87 control word.
#include "calc/FloatEnvironment.h"

#if !defined(__i386__) && !defined(__x86_64__)
#error "the arithmetic needs the x87 floating-point unit"
#endif

void SetArithmeticEnvironment() {
  const unsigned short word = ArithmeticControlWord;
  asm volatile("fnclex\n\tfldcw %0" : : "m"(word));
}

unsigned short ArithmeticControlWordInForce() {
  unsigned short word = 0;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}
