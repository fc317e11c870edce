// A window description as data: objects with their properties and children, before any component
// exists. The binary form, the text form and the components are all converted through it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PropertyEntry;

// One property value, of the kind that the binary form's value-type byte names.
struct Value {
  enum class Kind { Integer, String, Identifier, Set, Binary, Collection };

  Kind kind = Kind::Integer;
  std::int32_t integer = 0;                       // Integer
  std::string text;                               // String and Identifier; Binary's bytes
  std::vector<std::string> members;               // Set: its identifiers, in order
  std::vector<std::vector<PropertyEntry>> items;  // Collection: each item's properties

  static Value OfInteger(std::int32_t integer);
  static Value OfString(std::string text);
  static Value OfIdentifier(std::string name);
  static Value OfSet(std::vector<std::string> members);
  static Value OfBinary(std::string bytes);
  static Value OfCollection(std::vector<std::vector<PropertyEntry>> items);
  friend bool operator==(const Value&, const Value&);
};

struct PropertyEntry {
  std::string name;  // a property name, or a dotted path into a sub-object ("Font.Height")
  Value value;
  friend bool operator==(const PropertyEntry&, const PropertyEntry&) = default;
};

struct ObjectDescription {
  std::string className;
  std::string name;
  std::vector<PropertyEntry> properties;
  std::vector<ObjectDescription> children;
  friend bool operator==(const ObjectDescription&, const ObjectDescription&) = default;
};

// Objects and collections may nest this deep at most: a deeper description is hostile.
inline constexpr int MaxDescriptionDepth = 32;
