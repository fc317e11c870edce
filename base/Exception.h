// The root of the program's errors: every error of ours carries the very text the error box shows.
#pragma once

#include <stdexcept>
#include <string>

// The layers below the widget layer (calc/ and core/) see nothing of each other, so their errors'
// root lives beneath both. It is a std::runtime_error, as the standard library's own errors are.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};
