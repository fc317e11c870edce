// The program's errors: exceptions that carry the very text the error box shows.
#pragma once

#include <exception>
#include <string>

#include "calc/ExtendedArithmetic.h"

class Exception : public std::exception {
 public:
  explicit Exception(std::string message);
  const std::string& Message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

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
