// The calculator's errors, each with the very text the error box shows.
#pragma once

#include "base/Exception.h"
#include "calc/ExtendedArithmetic.h"

// A display text that is not a number.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// A result, or a first operand, beyond the largest finite double.
class EOverflow : public Exception {
 public:
  EOverflow();
};

// An operation without a defined result, such as 0 ÷ 0.
class EInvalidOp : public Exception {
 public:
  EInvalidOp();
};

// A non-zero number divided by zero.
class EZeroDivide : public Exception {
 public:
  EZeroDivide();
};

// Raises the error for what an operation reported, if anything, with the floating-point setting
// made again first: an invalid operation before a division by zero before an overflow.
void RaiseFloatErrors(FloatErrors errors);
