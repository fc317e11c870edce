// Reading and writing the binary form of a window description, bounds-checked at every step.
#include "core/BinaryDescription.h"

#include <cstdint>
#include <utility>

#include "core/Errors.h"
#include "core/LittleEndian.h"

namespace {

enum class ValueType : std::uint8_t {
  Int8 = 0x01,
  Int16 = 0x02,
  Int32 = 0x03,
  String = 0x04,
  Identifier = 0x05,
  Set = 0x06,
  Collection = 0x07,
  Binary = 0x0A,
};
constexpr std::uint8_t ItemMarker = 0x01;
constexpr std::uint8_t EndOfList = 0x00;

// The part of the description that the parser reads next, for a message that says where reading
// stopped and what was to come there.
enum class Part {
  Signature,
  End,
  RootClassName,
  ClassName,
  ObjectName,
  PropertyOrEnd,
  ValueType,
  Value,
  ItemOrEnd,
  MemberOrEnd,
  ChildOrEnd,
};

class Parser {
 public:
  explicit Parser(std::string_view bytes) : bytes_(bytes) {}

  ObjectDescription Description() {
    Expect(Part::Signature);
    if (Take(DescriptionSignature.size()) != DescriptionSignature) Invalid("wrong signature");
    Expect(Part::RootClassName);
    const std::uint8_t length = Byte();
    ObjectDescription root = Object(length, 1);
    Expect(Part::End);
    if (position_ != bytes_.size()) Invalid("bytes after the end of the root object");
    return root;
  }

 private:
  // Notes what the next bytes are to hold and where they begin; only a message reads it.
  void Expect(Part part) {
    part_ = part;
    start_ = position_;
  }

  [[noreturn]] void Fail(const std::string& message) const {
    throw EDescriptionReadError(message, start_, bytes_.size(), Expected());
  }
  [[noreturn]] void Invalid(const std::string& what) const {
    Fail("Invalid window description: " + what);
  }

  std::string Expected() const {
    const std::string property = "'" + property_ + "'";
    switch (part_) {
      case Part::Signature:
        return "the signature RWD1";
      case Part::End:
        return "nothing after the root object";
      case Part::RootClassName:
        return "the class name of the root object";
      case Part::ClassName:
        return "the class name of a child of " + ObjectNamed();
      case Part::ObjectName:
        return "the name of an object of class " + object_->className;
      case Part::PropertyOrEnd:
        return "a property of " + ObjectNamed() + " or the end of its properties";
      case Part::ValueType:
        return "the type of the value of " + property + " of " + ObjectNamed();
      case Part::Value:
        return "the value of " + property + " of " + ObjectNamed();
      case Part::ItemOrEnd:
        return "an item of the collection " + property + " of " + ObjectNamed() + " or its end";
      case Part::MemberOrEnd:
        return "a member of the set " + property + " of " + ObjectNamed() + " or its end";
      case Part::ChildOrEnd:
        return "a child of " + ObjectNamed() + " or the end of its children";
    }
    return {};
  }
  std::string ObjectNamed() const {
    if (object_->name.empty()) return "the unnamed " + object_->className;
    return "'" + object_->name + "' (" + object_->className + ")";
  }

  std::string_view Take(std::size_t count) {
    if (count > bytes_.size() - position_) Fail(StreamReadError);
    const std::string_view taken = bytes_.substr(position_, count);
    position_ += count;
    return taken;
  }
  std::uint8_t Byte() { return static_cast<std::uint8_t>(Take(1)[0]); }
  std::int32_t Int32() { return static_cast<std::int32_t>(ReadUInt32LE(Take(4).data())); }
  std::string Name(std::uint8_t length, const char* what, bool (*valid)(std::string_view)) {
    const std::string name(Take(length));
    if (!valid(name)) Invalid(std::string("bad ") + what + " '" + name + "'");
    return name;
  }
  std::string Counted() {
    const std::int32_t length = Int32();
    if (length < 0) Invalid("negative length " + std::to_string(length));
    return std::string(Take(static_cast<std::size_t>(length)));
  }

  static bool IsObjectName(std::string_view name) { return name.empty() || IsIdentifier(name); }

  // The class name's length byte has been read by the caller: it also ends a list of children.
  ObjectDescription Object(std::uint8_t classLength, int depth) {
    if (depth > MaxDescriptionDepth) Invalid("nested deeper than 32 levels");
    const ObjectDescription* const parent = object_;
    ObjectDescription object;
    object.className = Name(classLength, "class name", IsIdentifier);
    object_ = &object;
    Expect(Part::ObjectName);
    object.name = Name(Byte(), "object name", IsObjectName);
    object.properties = Properties(depth);
    for (std::uint8_t length = ChildOrEnd(); length != EndOfList; length = ChildOrEnd()) {
      object.children.push_back(Object(length, depth + 1));
    }
    object_ = parent;
    return object;
  }
  std::uint8_t ChildOrEnd() {
    Expect(Part::ChildOrEnd);
    const std::uint8_t length = Byte();
    if (length != EndOfList) Expect(Part::ClassName);
    return length;
  }

  // `path` leads to the properties of a collection's item ("Items[0]."), for messages.
  std::vector<PropertyEntry> Properties(int depth, const std::string& path = {}) {
    std::vector<PropertyEntry> properties;
    for (std::uint8_t length = PropertyOrEnd(); length != EndOfList; length = PropertyOrEnd()) {
      PropertyEntry entry;
      entry.name = Name(length, "property name", IsPropertyPath);
      property_ = path + entry.name;
      entry.value = PropertyValue(entry.name, depth);
      properties.push_back(std::move(entry));
    }
    return properties;
  }
  std::uint8_t PropertyOrEnd() {
    Expect(Part::PropertyOrEnd);
    return Byte();
  }

  Value PropertyValue(const std::string& property, int depth) {
    Expect(Part::ValueType);
    const std::uint8_t type = Byte();
    if (!IsValueType(type)) {
      Invalid("unknown value type " + std::to_string(type) + " of " + property);
    }
    Expect(Part::Value);
    switch (static_cast<ValueType>(type)) {
      case ValueType::Int8:
        return Value::OfInteger(static_cast<std::int8_t>(Byte()));
      case ValueType::Int16: {
        const std::uint8_t low = Byte();
        return Value::OfInteger(static_cast<std::int16_t>(low | Byte() << 8));
      }
      case ValueType::Int32:
        return Value::OfInteger(Int32());
      case ValueType::String:
        return Value::OfString(Counted());
      case ValueType::Identifier:
        return Value::OfIdentifier(Name(Byte(), "identifier", IsIdentifier));
      case ValueType::Set: {
        std::vector<std::string> members;
        for (std::uint8_t length = MemberOrEnd(); length != EndOfList; length = MemberOrEnd()) {
          members.push_back(Name(length, "set member", IsIdentifier));
        }
        return Value::OfSet(std::move(members));
      }
      case ValueType::Binary:
        return Value::OfBinary(Counted());
      case ValueType::Collection: {
        if (depth + 1 > MaxDescriptionDepth) Invalid("nested deeper than 32 levels");
        const std::string collection = property_;
        std::vector<std::vector<PropertyEntry>> items;
        for (std::uint8_t marker = ItemOrEnd(collection); marker != EndOfList;
             marker = ItemOrEnd(collection)) {
          if (marker != ItemMarker) Invalid("bad item marker in " + property);
          const std::string item = collection + "[" + std::to_string(items.size()) + "].";
          items.push_back(Properties(depth + 1, item));
        }
        return Value::OfCollection(std::move(items));
      }
    }
    return {};
  }
  static bool IsValueType(std::uint8_t type) {
    switch (static_cast<ValueType>(type)) {
      case ValueType::Int8:
      case ValueType::Int16:
      case ValueType::Int32:
      case ValueType::String:
      case ValueType::Identifier:
      case ValueType::Set:
      case ValueType::Collection:
      case ValueType::Binary:
        return true;
    }
    return false;
  }
  std::uint8_t MemberOrEnd() {
    Expect(Part::MemberOrEnd);
    return Byte();
  }
  // An item's properties name other properties: the collection's name comes back for its end.
  std::uint8_t ItemOrEnd(const std::string& collection) {
    property_ = collection;
    Expect(Part::ItemOrEnd);
    return Byte();
  }

  std::string_view bytes_;
  std::size_t position_ = 0;
  Part part_ = Part::Signature;
  std::size_t start_ = 0;                      // where the part expected begins
  const ObjectDescription* object_ = nullptr;  // the object being read
  std::string property_;                       // the property being read
};

class Encoder {
 public:
  std::string Description(const ObjectDescription& root) {
    out_ = std::string(DescriptionSignature);
    Object(root);
    return out_;
  }

 private:
  void Name(const std::string& name) {
    if (name.size() > 255) throw EWriteError("name longer than 255 characters: " + name);
    out_ += static_cast<char>(name.size());
    out_ += name;
  }
  void Int32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out_ += static_cast<char>(bits >> shift);
  }
  void Counted(const std::string& bytes) {
    if (bytes.size() > 0x7FFFFFFF) throw EWriteError("value longer than 2 GiB");
    Int32(static_cast<std::int32_t>(bytes.size()));
    out_ += bytes;
  }

  void Object(const ObjectDescription& object) {
    if (!IsIdentifier(object.className))
      throw EWriteError("bad class name '" + object.className + "'");
    if (!object.name.empty() && !IsIdentifier(object.name)) {
      throw EWriteError("bad object name '" + object.name + "'");
    }
    Name(object.className);
    Name(object.name);
    Properties(object.properties);
    for (const ObjectDescription& child : object.children) Object(child);
    out_ += static_cast<char>(EndOfList);
  }

  void Properties(const std::vector<PropertyEntry>& properties) {
    for (const PropertyEntry& entry : properties) {
      if (!IsPropertyPath(entry.name)) throw EWriteError("bad property name '" + entry.name + "'");
      Name(entry.name);
      PropertyValue(entry.value);
    }
    out_ += static_cast<char>(EndOfList);
  }

  void Identifier(const std::string& name) {
    if (!IsIdentifier(name)) throw EWriteError("bad identifier '" + name + "'");
    Name(name);
  }

  void PropertyValue(const Value& value) {
    switch (value.kind) {
      case Value::Kind::Integer:
        if (value.integer >= -128 && value.integer <= 127) {
          out_ += static_cast<char>(ValueType::Int8);
          out_ += static_cast<char>(value.integer);
        } else if (value.integer >= -32768 && value.integer <= 32767) {
          out_ += static_cast<char>(ValueType::Int16);
          out_ += static_cast<char>(value.integer);
          out_ += static_cast<char>(value.integer >> 8);
        } else {
          out_ += static_cast<char>(ValueType::Int32);
          Int32(value.integer);
        }
        break;
      case Value::Kind::String:
        out_ += static_cast<char>(ValueType::String);
        Counted(value.text);
        break;
      case Value::Kind::Identifier:
        out_ += static_cast<char>(ValueType::Identifier);
        Identifier(value.text);
        break;
      case Value::Kind::Set:
        out_ += static_cast<char>(ValueType::Set);
        for (const std::string& member : value.members) Identifier(member);
        out_ += static_cast<char>(EndOfList);
        break;
      case Value::Kind::Binary:
        out_ += static_cast<char>(ValueType::Binary);
        Counted(value.text);
        break;
      case Value::Kind::Collection:
        out_ += static_cast<char>(ValueType::Collection);
        for (const std::vector<PropertyEntry>& item : value.items) {
          out_ += static_cast<char>(ItemMarker);
          Properties(item);
        }
        out_ += static_cast<char>(EndOfList);
        break;
    }
  }

  std::string out_;
};

bool IsIdentifierStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsIdentifierPart(char c) { return IsIdentifierStart(c) || (c >= '0' && c <= '9'); }

}  // namespace

ObjectDescription ParseDescription(std::string_view bytes) { return Parser(bytes).Description(); }

std::string EncodeDescription(const ObjectDescription& description) {
  return Encoder().Description(description);
}

EDescriptionReadError::EDescriptionReadError(const std::string& message, std::size_t offset,
                                             std::size_t size, std::string expected)
    : EReadError(message), offset_(offset), size_(size), expected_(std::move(expected)) {}

bool IsIdentifier(std::string_view text) {
  if (text.empty() || text.size() > 255 || !IsIdentifierStart(text[0])) return false;
  for (const char c : text) {
    if (!IsIdentifierPart(c)) return false;
  }
  return true;
}

bool IsPropertyPath(std::string_view text) {
  if (text.size() > 255) return false;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = text.find('.', start);
    if (!IsIdentifier(text.substr(start, dot == std::string_view::npos ? dot : dot - start))) {
      return false;
    }
    if (dot == std::string_view::npos) return true;
    start = dot + 1;
  }
}
