// The arithmetic's floating-point setting: made at start, and in force again after an error. Only
// x86 has an x87 to set; elsewhere the arithmetic needs no setting at all.
#include <gtest/gtest.h>

#include "calc/Calculator.h"
#include "calc/Exception.h"
#include "calc/FloatEnvironment.h"
#include "calc/TextDisplay.h"

namespace {

#ifdef HAS_X87_CONTROL_WORD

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
  LoadControlWord(WindowsDefaultControlWord);
  calculator.Operator(OpMultiply);
  EXPECT_THROW(calculator.Equals(), EOverflow);
  EXPECT_EQ(ArithmeticControlWordInForce(), ArithmeticControlWord);
  EXPECT_EQ(StatusWord() & OverflowFlag, 0);
}

// Regression: with the x87 at the Windows default of 53 bits, set behind the program's back by a
// DLL or a driver, the sign key showed ‹-9,99999999999999E17› here.
TEST(FloatEnvironment, ResultsDoNotDependOnTheControlWord) {
  for (const unsigned short word : {ArithmeticControlWord, WindowsDefaultControlWord}) {
    CalculatorState state;
    TextDisplay display("999999999999999500");
    Calculator calculator(state, display);
    calculator.Create();
    LoadControlWord(word);
    calculator.ChangeSign();
    SetArithmeticEnvironment();
    EXPECT_EQ(display.Text(), "-1E18") << "control word " << std::hex << word;
  }
}

#else

TEST(FloatEnvironment, HasNothingToSetWithoutAnX87) {
  GTEST_SKIP() << "no x87 on this processor: the arithmetic is done in integers and needs no "
                  "floating-point setting";
}

#endif

}  // namespace
