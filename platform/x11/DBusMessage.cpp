// D-Bus messages on the wire: the method calls the shell sends, and a bounds-checked reader of the
// messages the bus sends back.
#include "platform/x11/DBusMessage.h"

#include <stdexcept>

#include "core/LittleEndian.h"

namespace {

// The header fields' codes.
constexpr std::uint8_t FieldPath = 1;
constexpr std::uint8_t FieldInterface = 2;
constexpr std::uint8_t FieldMember = 3;
constexpr std::uint8_t FieldErrorName = 4;
constexpr std::uint8_t FieldReplySerial = 5;
constexpr std::uint8_t FieldDestination = 6;
constexpr std::uint8_t FieldSender = 7;
constexpr std::uint8_t FieldSignature = 8;

// The wire allows 32 nested arrays and 32 nested structures; variants in variants count too.
constexpr int MaxDepth = 64;

constexpr std::size_t FixedHeaderLength = 16;

std::size_t AlignUp(std::size_t offset, std::size_t alignment) {
  return (offset + alignment - 1) / alignment * alignment;
}

std::size_t AlignmentOf(char type) {
  switch (type) {
    case 'n':
    case 'q':
      return 2;
    case 'b':
    case 'i':
    case 'u':
    case 'h':
    case 's':
    case 'o':
    case 'a':
      return 4;
    case 'x':
    case 't':
    case 'd':
    case '(':
    case '{':
      return 8;
    default:
      return 1;
  }
}

std::uint32_t ReadUInt32(const std::uint8_t* at, bool bigEndian) {
  if (!bigEndian) return ReadUInt32LE(at);
  return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 |
         at[3];
}

// Where the single complete type that starts at `signature[at]` ends, the signature alone read.
std::size_t TypeEnd(std::string_view signature, std::size_t at, int depth) {
  if (depth > MaxDepth) throw std::runtime_error("values nested too deep");
  if (at >= signature.size()) throw std::runtime_error("a signature that ends inside a type");
  switch (signature[at]) {
    case 'a':
      return TypeEnd(signature, at + 1, depth + 1);
    case '(': {
      std::size_t next = at + 1;
      while (next < signature.size() && signature[next] != ')') {
        next = TypeEnd(signature, next, depth + 1);
      }
      if (next >= signature.size()) throw std::runtime_error("a signature that ends inside a type");
      return next + 1;
    }
    case '{': {
      std::size_t next = TypeEnd(signature, TypeEnd(signature, at + 1, depth + 1), depth + 1);
      if (next >= signature.size() || signature[next] != '}') {
        throw std::runtime_error("a dictionary entry of other than two types");
      }
      return next + 1;
    }
    default:
      if (std::string_view("ybnqiuxtdhsogv").find(signature[at]) == std::string_view::npos) {
        throw std::runtime_error("a value of an unknown type");
      }
      return at + 1;
  }
}

// Builds a little-endian message, padding each value to its alignment from the first byte.
class TWriter {
 public:
  explicit TWriter(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  void Align(std::size_t alignment) { bytes_.resize(AlignUp(bytes_.size(), alignment), 0); }
  void Byte(std::uint8_t value) { bytes_.push_back(value); }
  void UInt32(std::uint32_t value) {
    Align(4);
    for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(value >> shift & 0xff);
  }
  void String(const std::string& text) {
    UInt32(static_cast<std::uint32_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    bytes_.push_back(0);
  }
  void Signature(const std::string& text) {
    Byte(static_cast<std::uint8_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    bytes_.push_back(0);
  }
  void Field(std::uint8_t code, const char* type, const std::string& value) {
    Align(8);
    Byte(code);
    Signature(type);
    if (type[0] == 'g') {
      Signature(value);
    } else {
      String(value);
    }
  }
  void PatchUInt32(std::size_t at, std::size_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes_[at++] = value >> shift & 0xff;
  }

 private:
  std::vector<std::uint8_t>& bytes_;
};

void ReadField(TDBusReader& reader, std::uint8_t code, const std::string& type,
               TDBusHeader& header) {
  std::string* text = nullptr;
  const char* expected = "s";
  switch (code) {
    case FieldPath:
      text = &header.Path;
      expected = "o";
      break;
    case FieldInterface:
      text = &header.Interface;
      break;
    case FieldMember:
      text = &header.Member;
      break;
    case FieldErrorName:
      text = &header.ErrorName;
      break;
    case FieldDestination:
      text = &header.Destination;
      break;
    case FieldSender:
      text = &header.Sender;
      break;
    case FieldSignature:
      text = &header.Signature;
      expected = "g";
      break;
    case FieldReplySerial:
      if (type != "u") throw std::runtime_error("a header field of the wrong type");
      header.ReplySerial = reader.UInt32();
      return;
    default:
      reader.Skip(type);
      return;
  }
  if (type != expected) throw std::runtime_error("a header field of the wrong type");
  *text = type == "g" ? reader.Signature() : reader.String();
}

}  // namespace

std::vector<std::uint8_t> MarshalDBusCall(const TDBusCall& call, std::uint32_t serial) {
  std::vector<std::uint8_t> bytes{'l', DBusMethodCall, call.Flags, 1, 0, 0, 0, 0};
  TWriter writer(bytes);
  writer.UInt32(serial);
  writer.UInt32(0);
  writer.Field(FieldPath, "o", call.Path);
  if (!call.Interface.empty()) writer.Field(FieldInterface, "s", call.Interface);
  writer.Field(FieldMember, "s", call.Member);
  writer.Field(FieldDestination, "s", call.Destination);
  if (!call.Arguments.empty()) {
    writer.Field(FieldSignature, "g", std::string(call.Arguments.size(), 's'));
  }
  writer.PatchUInt32(12, bytes.size() - FixedHeaderLength);
  writer.Align(8);
  const std::size_t bodyOffset = bytes.size();
  for (const std::string& argument : call.Arguments) writer.String(argument);
  writer.PatchUInt32(4, bytes.size() - bodyOffset);
  return bytes;
}

std::size_t DBusMessageLength(const std::uint8_t* bytes, std::size_t size) {
  if (size < FixedHeaderLength) return 0;
  if (bytes[0] != 'l' && bytes[0] != 'B')
    throw std::runtime_error("a message of no known byte order");
  if (bytes[3] != 1) throw std::runtime_error("a message of another protocol version");
  const bool bigEndian = bytes[0] == 'B';
  const std::uint64_t bodyLength = ReadUInt32(bytes + 4, bigEndian);
  const std::uint64_t fieldsLength = ReadUInt32(bytes + 12, bigEndian);
  const std::uint64_t length = AlignUp(FixedHeaderLength + fieldsLength, 8) + bodyLength;
  if (length > MaxDBusMessageLength) throw std::runtime_error("a message longer than 64 KiB");
  return static_cast<std::size_t>(length);
}

TDBusReader::TDBusReader(const std::uint8_t* message, std::size_t length, bool bigEndian,
                         std::size_t position)
    : message_(message), length_(length), bigEndian_(bigEndian), position_(position) {}

const std::uint8_t* TDBusReader::Take(std::size_t count) {
  if (count > length_ - position_) throw std::runtime_error("a value past the message's end");
  const std::uint8_t* at = message_ + position_;
  position_ += count;
  return at;
}

void TDBusReader::Align(std::size_t alignment) { Take(AlignUp(position_, alignment) - position_); }

std::uint8_t TDBusReader::Byte() { return *Take(1); }

std::uint32_t TDBusReader::UInt32() {
  Align(4);
  return ReadUInt32(Take(4), bigEndian_);
}

bool TDBusReader::Boolean() {
  const std::uint32_t value = UInt32();
  if (value > 1) throw std::runtime_error("a boolean neither 0 nor 1");
  return value == 1;
}

std::string TDBusReader::String() {
  const std::uint32_t size = UInt32();
  if (size >= length_ - position_) throw std::runtime_error("a value past the message's end");
  const char* text = reinterpret_cast<const char*>(Take(size + 1));
  if (text[size] != 0) throw std::runtime_error("a string without its closing zero");
  return std::string(text, size);
}

std::string TDBusReader::Signature() {
  const std::uint8_t size = Byte();
  const char* text = reinterpret_cast<const char*>(Take(size + 1));
  if (text[size] != 0) throw std::runtime_error("a string without its closing zero");
  return std::string(text, size);
}

std::size_t TDBusReader::ArrayStart(char elementType) {
  const std::uint32_t size = UInt32();
  Align(AlignmentOf(elementType));
  if (size > length_ - position_) throw std::runtime_error("an array past the message's end");
  return position_ + size;
}

void TDBusReader::StructStart() { Align(8); }

void TDBusReader::Skip(std::string_view type) {
  if (SkipType(type, 0, 0) != type.size()) {
    throw std::runtime_error("a signature of more than one type");
  }
}

// Skips the value of the type that starts at `signature[at]`; returns where that type ends.
// Arrays are skipped by their length, their elements' types only checked.
std::size_t TDBusReader::SkipType(std::string_view signature, std::size_t at, int depth) {
  if (depth > MaxDepth) throw std::runtime_error("values nested too deep");
  if (at >= signature.size()) throw std::runtime_error("a signature that ends inside a type");
  switch (signature[at]) {
    case 'y':
      Take(1);
      return at + 1;
    case 'b':
      Boolean();
      return at + 1;
    case 'n':
    case 'q':
      Align(2);
      Take(2);
      return at + 1;
    case 'i':
    case 'u':
    case 'h':
      UInt32();
      return at + 1;
    case 'x':
    case 't':
    case 'd':
      Align(8);
      Take(8);
      return at + 1;
    case 's':
    case 'o':
      String();
      return at + 1;
    case 'g':
      Signature();
      return at + 1;
    case 'v': {
      const std::string inner = Signature();
      if (SkipType(inner, 0, depth + 1) != inner.size()) {
        throw std::runtime_error("a signature of more than one type");
      }
      return at + 1;
    }
    case 'a': {
      const std::size_t typeEnd = TypeEnd(signature, at + 1, depth + 1);
      position_ = ArrayStart(signature[at + 1]);
      return typeEnd;
    }
    case '(': {
      StructStart();
      std::size_t next = at + 1;
      while (next < signature.size() && signature[next] != ')') {
        next = SkipType(signature, next, depth + 1);
      }
      if (next >= signature.size()) throw std::runtime_error("a signature that ends inside a type");
      return next + 1;
    }
    case '{': {
      StructStart();
      std::size_t next = SkipType(signature, at + 1, depth + 1);
      next = SkipType(signature, next, depth + 1);
      if (next >= signature.size() || signature[next] != '}') {
        throw std::runtime_error("a dictionary entry of other than two types");
      }
      return next + 1;
    }
    default:
      throw std::runtime_error("a value of an unknown type");
  }
}

TDBusHeader ReadDBusHeader(const std::uint8_t* message, std::size_t length) {
  TDBusHeader header;
  header.BigEndian = message[0] == 'B';
  header.Type = message[1];
  header.Flags = message[2];
  TDBusReader reader(message, length, header.BigEndian, 4);
  const std::uint32_t bodyLength = reader.UInt32();
  header.Serial = reader.UInt32();
  if (header.Serial == 0) throw std::runtime_error("a message with serial 0");
  const std::size_t fieldsEnd = reader.ArrayStart('(');
  while (reader.Position() < fieldsEnd) {
    reader.StructStart();
    const std::uint8_t code = reader.Byte();
    ReadField(reader, code, reader.Signature(), header);
  }
  if (reader.Position() != fieldsEnd) throw std::runtime_error("a header field past its array");
  header.BodyOffset = AlignUp(fieldsEnd, 8);
  if (header.BodyOffset + bodyLength != length) {
    throw std::runtime_error("a body that does not fill the message");
  }
  return header;
}

void ReadBooleanProperties(TDBusReader& reader,
                           const std::function<void(const std::string&, bool)>& take) {
  const std::size_t end = reader.ArrayStart('{');
  while (reader.Position() < end) {
    reader.StructStart();
    const std::string name = reader.String();
    const std::string type = reader.Signature();
    if (type == "b") {
      take(name, reader.Boolean());
    } else {
      reader.Skip(type);
    }
  }
  if (reader.Position() != end) throw std::runtime_error("a dictionary entry past its array");
}
