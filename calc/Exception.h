// The program's errors: exceptions that carry the very text the error box shows.
#pragma once

#include <exception>
#include <string>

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
