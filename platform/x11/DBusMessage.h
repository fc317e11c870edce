// D-Bus messages on the wire: the method calls the shell sends, and a bounds-checked reader of the
// messages the bus sends back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The longest message taken in: the status conversation's are a few hundred bytes, so anything
// longer is a broken or hostile peer.
constexpr std::size_t MaxDBusMessageLength = 64 * 1024;

// The message types; others that a newer bus may send are to be ignored.
constexpr std::uint8_t DBusMethodCall = 1;
constexpr std::uint8_t DBusMethodReturn = 2;
constexpr std::uint8_t DBusError = 3;
constexpr std::uint8_t DBusSignal = 4;

// A call's flag: the bus answers with an error rather than start the service that owns the name.
constexpr std::uint8_t DBusNoAutoStart = 0x2;

// A method call whose arguments are all strings.
struct TDBusCall {
  std::string Destination;
  std::string Path;
  std::string Interface;
  std::string Member;
  std::vector<std::string> Arguments;
  std::uint8_t Flags = 0;
};

// The call as a little-endian message with the given serial (not 0).
std::vector<std::uint8_t> MarshalDBusCall(const TDBusCall& call, std::uint32_t serial);

// The whole length of the message that `bytes` begins with, 0 while fewer than its fixed 16 bytes
// have come; throws on a header that is no message's or a length over MaxDBusMessageLength.
std::size_t DBusMessageLength(const std::uint8_t* bytes, std::size_t size);

// The header of one whole message: what its fields say, and where its body starts.
struct TDBusHeader {
  std::uint8_t Type = 0;
  std::uint8_t Flags = 0;
  bool BigEndian = false;
  std::uint32_t Serial = 0;
  std::uint32_t ReplySerial = 0;  // 0 when the message answers no call
  std::string Path;
  std::string Interface;
  std::string Member;
  std::string ErrorName;
  std::string Destination;
  std::string Sender;
  std::string Signature;   // the body's types, empty for no body
  std::size_t BodyOffset;  // in bytes from the message's start
};

// Reads values in the wire's alignment, which counts from the message's first byte; every read
// checks that the message holds it and throws otherwise.
class TDBusReader {
 public:
  TDBusReader(const std::uint8_t* message, std::size_t length, bool bigEndian,
              std::size_t position);
  std::uint8_t Byte();
  std::uint32_t UInt32();
  bool Boolean();
  std::string String();     // also an object path
  std::string Signature();  // a signature's own short form
  // Reads an array's length and the padding before its first element; returns where it ends.
  std::size_t ArrayStart(char elementType);
  void StructStart();
  // Skips one value of the single complete type `type`.
  void Skip(std::string_view type);
  std::size_t Position() const { return position_; }

 private:
  const std::uint8_t* Take(std::size_t count);
  void Align(std::size_t alignment);
  std::size_t SkipType(std::string_view signature, std::size_t at, int depth);
  const std::uint8_t* message_;
  std::size_t length_;
  bool bigEndian_;
  std::size_t position_;  // in bytes from the message's start
};

// The header of the whole message `message` (of DBusMessageLength's length); throws on a field of
// the wrong type, a length past the end or a body that does not fill the rest.
TDBusHeader ReadDBusHeader(const std::uint8_t* message, std::size_t length);

// Calls `take` with each boolean of the a{sv} dictionary that comes next, by its name; values of
// other types are skipped.
void ReadBooleanProperties(TDBusReader& reader,
                           const std::function<void(const std::string&, bool)>& take);
