// The errors of the object model, its streams and the window description, with their texts.
#pragma once

#include <string>

#include "base/Exception.h"

// A stream or a window description that cannot be read: "Stream read error" for a read past the
// end, and a message saying what is wrong for a description that is damaged or does not fit.
class EReadError : public Exception {
 public:
  using Exception::Exception;
};

// A description that cannot be written: a name or value that the binary form cannot hold.
class EWriteError : public Exception {
 public:
  using Exception::Exception;
};

// An index outside a list: "List index out of bounds (%d)".
class EListError : public Exception {
 public:
  explicit EListError(long long index);
};

// An assignment between objects that cannot take each other: "Cannot assign a %s to a %s".
class EAssignError : public Exception {
 public:
  EAssignError(const std::string& sourceClass, const std::string& destinationClass);
};

// The texts that several readers raise.
inline constexpr char StreamReadError[] = "Stream read error";
inline constexpr char InvalidPropertyValue[] = "Invalid property value";
