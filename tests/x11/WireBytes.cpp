// Hand-made D-Bus wire bytes for the tests: messages built value by value, independently of the
// shell's own writer.
#include "tests/x11/WireBytes.h"

namespace {

void PatchUInt32(TBytes& bytes, std::size_t at, std::size_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes.at(at + shift / 8) = (value >> shift) & 0xff;
}

TBytes BooleanDictionary(TWire wire, const TBooleans& booleans) {
  std::vector<std::pair<std::string, std::function<void(TWire&)>>> entries;
  for (const auto& [name, value] : booleans) {
    entries.emplace_back(name, [value](TWire& entry) { entry.Signature("b").UInt32(value); });
  }
  return wire.Dictionary(entries).Bytes;
}

}  // namespace

TWire& TWire::Byte(std::uint8_t value) {
  Bytes.push_back(value);
  return *this;
}

TWire& TWire::Align(std::size_t alignment) {
  while (Bytes.size() % alignment) Bytes.push_back(0);
  return *this;
}

TWire& TWire::UInt32(std::uint32_t value) {
  Align(4);
  for (int shift = 0; shift < 32; shift += 8) Bytes.push_back(value >> shift & 0xff);
  return *this;
}

TWire& TWire::String(const std::string& text) {
  UInt32(static_cast<std::uint32_t>(text.size()));
  Bytes.insert(Bytes.end(), text.begin(), text.end());
  return Byte(0);
}

TWire& TWire::Signature(const std::string& text) {
  Byte(static_cast<std::uint8_t>(text.size()));
  Bytes.insert(Bytes.end(), text.begin(), text.end());
  return Byte(0);
}

TWire& TWire::Append(const TBytes& more) {
  Bytes.insert(Bytes.end(), more.begin(), more.end());
  return *this;
}

TWire& TWire::Dictionary(
    const std::vector<std::pair<std::string, std::function<void(TWire&)>>>& entries) {
  UInt32(0);
  const std::size_t lengthAt = Bytes.size() - 4;
  Align(8);
  const std::size_t start = Bytes.size();
  for (const auto& [name, value] : entries) value(Align(8).String(name));
  PatchUInt32(Bytes, lengthAt, Bytes.size() - start);
  return *this;
}

TBytes Message(std::uint8_t type, const std::vector<TField>& fields, const TBytes& body) {
  TWire wire;
  wire.Byte('l').Byte(type).Byte(0).Byte(1).UInt32(static_cast<std::uint32_t>(body.size()));
  wire.UInt32(7).UInt32(0);
  for (const TField& field : fields) {
    wire.Align(8).Byte(field.Code).Signature(field.Type);
    if (field.Type == "u") {
      wire.UInt32(static_cast<std::uint32_t>(std::stoul(field.Value)));
    } else if (field.Type == "g") {
      wire.Signature(field.Value);
    } else {
      wire.String(field.Value);
    }
  }
  PatchUInt32(wire.Bytes, 12, wire.Bytes.size() - 16);
  return wire.Align(8).Append(body).Bytes;
}

TBytes StatusSignal(const std::string& sender, const std::string& interface,
                    const TBooleans& changed) {
  TWire body;
  body.String(interface);
  return Message(4,
                 {{1, "o", "/org/a11y/bus"},
                  {2, "s", "org.freedesktop.DBus.Properties"},
                  {3, "s", "PropertiesChanged"},
                  {7, "s", sender},
                  {8, "g", "sa{sv}as"}},
                 TWire{BooleanDictionary(body, changed)}.UInt32(0).Bytes);
}

TBytes StatusReply(std::uint32_t replySerial, const std::string& sender, const TBooleans& status) {
  return Message(2, {{5, "u", std::to_string(replySerial)}, {7, "s", sender}, {8, "g", "a{sv}"}},
                 BooleanDictionary(TWire{}, status));
}
