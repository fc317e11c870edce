// The widget layer's errors: each carries the text that the error box shows.
#pragma once

#include <stdexcept>
#include <string>

// A stream or a window description that cannot be read: "Stream read error" for a read past the
// end, and a message saying what is wrong for a description that is damaged or does not fit.
class EReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A description that cannot be written: a name or value that the binary form cannot hold.
class EWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An index outside a list: "List index out of bounds (%d)".
class EListError : public std::runtime_error {
 public:
  explicit EListError(long long index);
};

// An assignment between objects that cannot take each other: "Cannot assign a %s to a %s".
class EAssignError : public std::runtime_error {
 public:
  EAssignError(const std::string& sourceClass, const std::string& destinationClass);
};

extern const char* const StreamReadError;       // "Stream read error"
extern const char* const InvalidPropertyValue;  // "Invalid property value"
