// D-Bus messages: the calls as the bus reads them, and the reader refusing damaged bytes with the
// exact fault instead of reading past them.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/x11/DBusMessage.h"
#include "tests/x11/WireBytes.h"

namespace {

// The interface's name ("org.a11y.Status", 20 bytes) ends a status signal's body this far in.
constexpr std::size_t DictionaryInBody = 20;

std::size_t BodyOffset(const TBytes& message) {
  return ReadDBusHeader(message.data(), message.size()).BodyOffset;
}

// The interface's name has to be read first, as the dictionary starts where that string ends. The
// pairs keep the message's order, so a comparison with the result checks the order too.
TBooleans BooleansOf(const TBytes& message) {
  const TDBusHeader header = ReadDBusHeader(message.data(), message.size());
  TDBusReader reader(message.data(), message.size(), header.BigEndian, header.BodyOffset);
  EXPECT_EQ(reader.String(), "org.a11y.Status");
  TBooleans booleans;
  ReadBooleanProperties(
      reader, [&](const std::string& name, bool value) { booleans.emplace_back(name, value); });
  return booleans;
}

TEST(DBusMessage, HelloHasItsExactWireBytes) {
  // The length is given because the literal is full of zeros, at the first of which the string
  // would otherwise end. The header's array length is 'm', 109: fields of 32, 32 and 16 bytes with
  // their padding, and a last one of 29 without it. The 16 bytes before them make 125, padded to
  // 128.
  const std::string expected(
      "l\1\0\1\0\0\0\0\1\0\0\0m\0\0\0"
      "\1\1o\0\25\0\0\0/org/freedesktop/DBus\0\0\0"
      "\2\1s\0\24\0\0\0org.freedesktop.DBus\0\0\0\0"
      "\3\1s\0\5\0\0\0Hello\0\0\0"
      "\6\1s\0\24\0\0\0org.freedesktop.DBus\0\0\0\0",
      128);
  const TBytes hello = MarshalDBusCall(
      {"org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "Hello", {}, 0}, 1);
  EXPECT_EQ(std::string(hello.begin(), hello.end()), expected);
}

TEST(DBusMessage, ACallReadsBackWithItsFieldsFlagsAndArgument) {
  const TBytes call = MarshalDBusCall({"org.a11y.Bus",
                                       "/org/a11y/bus",
                                       "org.freedesktop.DBus.Properties",
                                       "GetAll",
                                       {"org.a11y.Status"},
                                       DBusNoAutoStart},
                                      4);
  ASSERT_EQ(DBusMessageLength(call.data(), call.size()), call.size());
  const TDBusHeader header = ReadDBusHeader(call.data(), call.size());
  EXPECT_EQ(header.Type, DBusMethodCall);
  EXPECT_EQ(header.Flags, DBusNoAutoStart);
  EXPECT_EQ(header.Serial, 4u);
  EXPECT_EQ(header.Destination, "org.a11y.Bus");
  EXPECT_EQ(header.Path, "/org/a11y/bus");
  EXPECT_EQ(header.Interface, "org.freedesktop.DBus.Properties");
  EXPECT_EQ(header.Member, "GetAll");
  EXPECT_EQ(header.Signature, "s");
  TDBusReader body(call.data(), call.size(), false, header.BodyOffset);
  EXPECT_EQ(body.String(), "org.a11y.Status");
  // The argument ends exactly at the message's end, so no stray bytes follow it.
  EXPECT_EQ(body.Position(), call.size());
}

TEST(DBusMessage, APartialMessageAsksForTheWholeLength) {
  const TBytes call = MarshalDBusCall({"a.b", "/", "", "M", {"x"}, 0}, 2);
  // The array length that the total depends on fills bytes 12 to 15. With 15 bytes it is
  // incomplete and the answer is 0, not yet known; with 16 the whole length is known, though most
  // of the message is still to come.
  EXPECT_EQ(DBusMessageLength(call.data(), 15), 0u);
  EXPECT_EQ(DBusMessageLength(call.data(), 16), call.size());
}

TEST(DBusMessage, ABigEndianReplyReads) {
  // The most significant byte comes first: 0, 0, 0, 9 is serial 9. The 8 bytes of fields hold one
  // field, code 5 of type u with the value 4, and end at byte 24, a multiple of 8, so no padding
  // follows.
  const TBytes reply{
      'B', DBusMethodReturn, 0, 1, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 8, 5, 1, 'u', 0, 0, 0, 0, 4};
  const TDBusHeader header = ReadDBusHeader(reply.data(), DBusMessageLength(reply.data(), 24));
  EXPECT_TRUE(header.BigEndian);
  EXPECT_EQ(header.Serial, 9u);
  EXPECT_EQ(header.ReplySerial, 4u);
}

TEST(DBusMessage, PropertiesGiveTheirBooleansAndSkipOtherValues) {
  // The skipped values: an array of two structures (28 bytes), a variant in a variant, a string.
  TWire body;
  body.String("org.a11y.Status")
      .Dictionary({
          {"IsEnabled", [](TWire& wire) { wire.Signature("b").UInt32(1); }},
          {"Other",
           [](TWire& wire) {
             // The 28 bytes are a first structure of 12 (a string of 6, 2 of padding, a number of
             // 4), 4 of padding up to the next multiple of 8, and a second of 12. Padding before
             // the first structure would not count.
             wire.Signature("a(si)").UInt32(28).Align(8).String("x").UInt32(2);
             wire.Align(8).String("y").UInt32(3);
           }},
          {"Nested", [](TWire& wire) { wire.Signature("v").Signature("u").UInt32(9); }},
          {"Name", [](TWire& wire) { wire.Signature("s").String("ok"); }},
          {"ScreenReaderEnabled", [](TWire& wire) { wire.Signature("b").UInt32(0); }},
      })
      .UInt32(0);
  const TBytes signal =
      Message(DBusSignal, {{1, "o", "/org/a11y/bus"}, {8, "g", "sa{sv}as"}}, body.Bytes);
  // The last boolean follows all the skipped values, so a skip of the wrong length would lose or
  // spoil it.
  const TBooleans expected{{"IsEnabled", true}, {"ScreenReaderEnabled", false}};
  EXPECT_EQ(BooleansOf(signal), expected);
}

struct TDamage {
  const char* What;
  TBytes Message;
  const char* Error;
};

// GoogleTest finds this by the argument's type and shows the damage by its description instead of
// by its bytes.
void PrintTo(const TDamage& damage, std::ostream* out) { *out << damage.What; }

// The message is taken by value, so one sound message serves for many damages; at() throws if the
// offset lies outside it.
TBytes WithByte(TBytes message, std::size_t at, std::uint8_t value) {
  message.at(at) = value;
  return message;
}

// A signal whose unknown header field (code 10) holds variants in variants around a byte.
TBytes NestedVariants(int depth) {
  TWire wire;
  // The last number, at bytes 12 to 15, is the length of the header's fields, left 0 until they
  // are written.
  wire.Byte('l').Byte(DBusSignal).Byte(0).Byte(1).UInt32(0).UInt32(7).UInt32(0);
  wire.Align(8).Byte(10).Signature("v");
  for (int level = 0; level < depth; ++level) wire.Signature("v");
  wire.Signature("y").Byte(7);
  const std::size_t fieldsLength = wire.Bytes.size() - 16;
  // Only the lowest byte is set, so the fields must stay below 256 bytes. They take 8 bytes and 3
  // for each level: 38 at depth 10, 218 at depth 70.
  wire.Bytes[12] = static_cast<std::uint8_t>(fieldsLength);
  return wire.Align(8).Bytes;
}

TEST(DBusMessage, UnknownHeaderFieldsAreSkippedByTheirSignature) {
  const TBytes message = NestedVariants(10);
  EXPECT_EQ(ReadDBusHeader(message.data(), DBusMessageLength(message.data(), message.size())).Type,
            DBusSignal);
}

std::vector<TDamage> Damages() {
  // Its path's length is at byte 20, the path's closing zero at 26, its type at 18.
  const TBytes call = MarshalDBusCall({"a.b", "/p", "", "M", {"text"}, 0}, 3);
  const TBytes status = StatusSignal(":1.0", "org.a11y.Status", {{"IsEnabled", true}});
  // The dictionary's length, then at +8 the name, at +19 the value's type, at +24 the boolean.
  const std::size_t dictionary = BodyOffset(status) + DictionaryInBody;
  // The numbers are little-endian, so the byte chosen sets the size of the damage: 0x01 at 14 adds
  // 65536 to the header's length, and 0x10 at 21 turns the path's length of 2 into 4098. Serial 3
  // lies in byte 8 alone, so clearing that byte makes it 0.
  return {
      {"no known byte order", WithByte(call, 0, 'x'), "a message of no known byte order"},
      {"another version", WithByte(call, 3, 2), "a message of another protocol version"},
      {"a huge body length", WithByte(call, 7, 0x80), "a message longer than 64 KiB"},
      {"a huge header length", WithByte(call, 14, 0x01), "a message longer than 64 KiB"},
      {"serial 0", WithByte(call, 8, 0), "a message with serial 0"},
      {"a path's length past the end", WithByte(call, 21, 0x10), "a value past the message's end"},
      {"a string without its zero", WithByte(call, 26, 'x'), "a string without its closing zero"},
      {"a path given as a string", WithByte(call, 18, 's'), "a header field of the wrong type"},
      {"a header longer than its array", WithByte(call, 12, call[12] - 2),
       "a header field past its array"},
      {"a boolean of 2", WithByte(status, dictionary + 24, 2), "a boolean neither 0 nor 1"},
      {"a dictionary past the end", WithByte(status, dictionary + 1, 1),
       "an array past the message's end"},
      {"an unknown type", WithByte(status, dictionary + 19, 'z'), "a value of an unknown type"},
      {"variants nested too deep", NestedVariants(70), "values nested too deep"},
  };
}

class DamagedMessage : public testing::TestWithParam<TDamage> {};

// Reads the whole message as the status does: the header, then a status signal's body.
void ReadAsTheStatusDoes(const TBytes& message) {
  const std::size_t length = DBusMessageLength(message.data(), message.size());
  // A length beyond the bytes at hand must stop here, since the readers below are given it as
  // their limit.
  ASSERT_LE(length, message.size());
  const TDBusHeader header = ReadDBusHeader(message.data(), length);
  // Messages other than the status signal end here, so a damage to the call has to show in its
  // header.
  if (header.Signature != "sa{sv}as") return;
  TDBusReader reader(message.data(), length, header.BigEndian, header.BodyOffset);
  reader.String();
  ReadBooleanProperties(reader, [](const std::string&, bool) {});
}

// The exact text is compared, so a message refused for another fault than the one planted fails as
// well.
TEST_P(DamagedMessage, IsRefusedWithItsFault) {
  try {
    ReadAsTheStatusDoes(GetParam().Message);
    ADD_FAILURE() << GetParam().What << " was read";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), GetParam().Error) << GetParam().What;
  }
}

INSTANTIATE_TEST_SUITE_P(Bytes, DamagedMessage, testing::ValuesIn(Damages()));

}  // namespace
