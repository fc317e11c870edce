// The binary form of a window description, as the program carries it:
//
//   description := "RWD1" object                       (the signature, then the root object)
//   object      := name(class) name(object) property* 00 object* 00
//   name        := one length byte, then that many characters (a class name is never empty)
//   property    := name value                          (a zero-length name ends the list)
//   value       := 01 int8 | 02 int16 | 03 int32       (little-endian, the smallest that fits)
//                | 04 int32(length) bytes              (string)
//                | 05 name                             (identifier: enumeration value, boolean)
//                | 06 name* 00                         (set: its members' names)
//                | 0A int32(length) bytes              (binary data)
//                | 07 (01 property* 00)* 00            (collection: items of properties)
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/Description.h"
#include "core/Errors.h"

inline constexpr std::string_view DescriptionSignature = "RWD1";

// A binary description that cannot be read. Its message is the one the error box shows: "Stream
// read error" when the description ends too soon, or "Invalid window description: …". For the
// tools, it also says where: the byte at which the part that could not be read begins, and what
// that part was to be.
class EDescriptionReadError : public EReadError {
 public:
  EDescriptionReadError(const std::string& message, std::size_t offset, std::size_t size,
                        std::string expected);
  std::size_t Offset() const { return offset_; }
  std::size_t Size() const { return size_; }  // of the whole description, in bytes
  const std::string& Expected() const { return expected_; }

 private:
  std::size_t offset_;
  std::size_t size_;
  std::string expected_;
};

// Reads a whole binary description; raises EDescriptionReadError for anything else.
ObjectDescription ParseDescription(std::string_view bytes);

// Writes the binary form; raises EWriteError for a name or value that it cannot hold.
std::string EncodeDescription(const ObjectDescription& description);

// Whether a text can stand as a class name, an object name (which may also be empty), an
// identifier or a set member: a letter or "_", then letters, digits or "_", at most 255 characters.
bool IsIdentifier(std::string_view text);
// Whether a text can stand as a property name: identifiers joined by dots.
bool IsPropertyPath(std::string_view text);
