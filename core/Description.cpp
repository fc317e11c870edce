// Making and comparing property values.
#include "core/Description.h"

#include <utility>

Value Value::OfInteger(std::int32_t integer) {
  Value value;
  value.kind = Kind::Integer;
  value.integer = integer;
  return value;
}

Value Value::OfString(std::string text) {
  Value value;
  value.kind = Kind::String;
  value.text = std::move(text);
  return value;
}

Value Value::OfIdentifier(std::string name) {
  Value value;
  value.kind = Kind::Identifier;
  value.text = std::move(name);
  return value;
}

Value Value::OfSet(std::vector<std::string> members) {
  Value value;
  value.kind = Kind::Set;
  value.members = std::move(members);
  return value;
}

Value Value::OfBinary(std::string bytes) {
  Value value;
  value.kind = Kind::Binary;
  value.text = std::move(bytes);
  return value;
}

Value Value::OfCollection(std::vector<std::vector<PropertyEntry>> items) {
  Value value;
  value.kind = Kind::Collection;
  value.items = std::move(items);
  return value;
}

bool operator==(const Value& a, const Value& b) {
  return a.kind == b.kind && a.integer == b.integer && a.text == b.text && a.members == b.members &&
         a.items == b.items;
}
