// Hand-made D-Bus wire bytes for the tests: messages built value by value, independently of the
// shell's own writer.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using TBytes = std::vector<std::uint8_t>;

// Little-endian values, each aligned from the first byte as in a message.
struct TWire {
  TBytes Bytes;
  TWire& Byte(std::uint8_t value);
  TWire& Align(std::size_t alignment);
  TWire& UInt32(std::uint32_t value);
  TWire& String(const std::string& text);
  TWire& Signature(const std::string& text);
  TWire& Append(const TBytes& more);
  // An a{sv}, each entry's value (its variant's signature and value) written by its function.
  TWire& Dictionary(
      const std::vector<std::pair<std::string, std::function<void(TWire&)>>>& entries);
};

struct TField {
  std::uint8_t Code;
  std::string Type;  // "u" (the value is a number's text), "g", or a string's "s" or "o"
  std::string Value;
};

// A message with these header fields and this body, which starts at an 8-byte boundary.
TBytes Message(std::uint8_t type, const std::vector<TField>& fields, const TBytes& body);

// The launcher's status properties as a body's a{sv}: booleans by name.
using TBooleans = std::vector<std::pair<std::string, bool>>;

// A PropertiesChanged signal of `interface` from `sender` carrying these booleans.
TBytes StatusSignal(const std::string& sender, const std::string& interface,
                    const TBooleans& changed);

// A GetAll's answer to the call of serial `replySerial`, from `sender`.
TBytes StatusReply(std::uint32_t replySerial, const std::string& sender, const TBooleans& status);
