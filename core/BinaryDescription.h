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

#include <string>
#include <string_view>

#include "core/Description.h"

inline constexpr std::string_view DescriptionSignature = "RWD1";

// Reads a whole binary description. Raises EReadError saying what is wrong for anything else:
// "Stream read error" when it ends too soon, or "Invalid window description: …".
ObjectDescription ParseDescription(std::string_view bytes);

// Writes the binary form; raises EWriteError for a name or value that it cannot hold.
std::string EncodeDescription(const ObjectDescription& description);

// Whether a text can stand as a class name, an object name (which may also be empty), an
// identifier or a set member: a letter or "_", then letters, digits or "_", at most 255 characters.
bool IsIdentifier(std::string_view text);
// Whether a text can stand as a property name: identifiers joined by dots.
bool IsPropertyPath(std::string_view text);
