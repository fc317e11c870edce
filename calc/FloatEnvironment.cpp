// Setting and reading the x87 control word, where there is one.
#include "calc/FloatEnvironment.h"

#ifdef HAS_X87_CONTROL_WORD

void SetArithmeticEnvironment() {
  const unsigned short word = ArithmeticControlWord;
  asm volatile("fnclex\n\tfldcw %0" : : "m"(word));
}

unsigned short ArithmeticControlWordInForce() {
  unsigned short word = 0;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

#else

void SetArithmeticEnvironment() {}

#endif
