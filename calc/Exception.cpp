// The calculator's errors and their fixed messages.
#include "calc/Exception.h"

#include "calc/FloatEnvironment.h"

EOverflow::EOverflow() : Exception("Floating point overflow") {}

EInvalidOp::EInvalidOp() : Exception("Invalid floating point operation") {}

EZeroDivide::EZeroDivide() : Exception("Floating point division by zero") {}

void RaiseFloatErrors(FloatErrors errors) {
  if (errors == 0) return;
  SetArithmeticEnvironment();
  if (errors & InvalidOperation) throw EInvalidOp();
  if (errors & DivisionByZero) throw EZeroDivide();
  throw EOverflow();
}
