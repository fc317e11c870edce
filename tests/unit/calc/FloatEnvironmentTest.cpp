// The arithmetic's floating-point setting: made at start, and in force again after an error.
#include <gtest/gtest.h>

#include "calc/Calculator.h"
#include "calc/Exception.h"
#include "calc/FloatEnvironment.h"
#include "calc/TextDisplay.h"

namespace {

void LoadControlWord(unsigned short word) { asm volatile("fldcw %0" : : "m"(word)); }

unsigned short StatusWord() {
  unsigned short word = 0;
  asm volatile("fnstsw %0" : "=m"(word));
  return word;
}

// The Windows default: a 53-bit significand.
constexpr unsigned short WindowsDefaultControlWord = 0x027F;
constexpr unsigned short OverflowFlag = 0x0008;

TEST(FloatEnvironment, GivesTheSixtyFourBitSignificandWhateverCameBefore) {
  LoadControlWord(WindowsDefaultControlWord);
  SetArithmeticEnvironment();
  EXPECT_EQ(ArithmeticControlWordInForce(), ArithmeticControlWord);
  volatile long double one = 1.0L;
  volatile long double tiny = 0x1p-63L;
  EXPECT_NE(one + tiny, one);
}

TEST(FloatEnvironment, IsInForceAgainAfterAnOverflow) {
  CalculatorState state;
  TextDisplay display("1E300");
  Calculator calculator(state, display);
  calculator.Create();
  calculator.Operator(OpMultiply);
  EXPECT_THROW(calculator.Equals(), EOverflow);
  EXPECT_EQ(ArithmeticControlWordInForce(), ArithmeticControlWord);
  EXPECT_EQ(StatusWord() & OverflowFlag, 0);
}

}  // namespace
