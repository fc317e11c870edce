// The accessibility status against a bus that plays a script: its answers cut in two and sent
// apart, then a hang-up; the status the status keeps shows which answers it took.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ostream>
#include <string>
#include <thread>

#include "platform/x11/AccessibilityStatus.h"
#include "platform/x11/DBusMessage.h"
#include "tests/x11/ListeningSocket.h"
#include "tests/x11/WireBytes.h"

namespace {

using namespace std::chrono_literals;

// The calls the status makes first: Hello, two AddMatch, GetAll (serial 4).
constexpr int FirstCalls = 4;

TBytes OwnerChange(const std::string& oldOwner, const std::string& newOwner) {
  TWire body;
  body.String("org.a11y.Bus").String(oldOwner).String(newOwner);
  return Message(DBusSignal,
                 {{1, "o", "/org/freedesktop/DBus"},
                  {2, "s", "org.freedesktop.DBus"},
                  {3, "s", "NameOwnerChanged"},
                  {7, "s", "org.freedesktop.DBus"},
                  {8, "g", "sss"}},
                 body.Bytes);
}

TBytes ErrorReply(std::uint32_t replySerial) {
  return Message(DBusError,
                 {{4, "s", "org.freedesktop.DBus.Error.ServiceUnknown"},
                  {5, "u", std::to_string(replySerial)},
                  {7, "s", "org.freedesktop.DBus"}},
                 {});
}

// A message whose header claims a body of 1 MiB.
TBytes HugeMessage() {
  TBytes message = StatusReply(4, ":1.7", {});
  message[6] = 0x10;
  return message;
}

struct TScript {
  const char* What;
  std::vector<TBytes> Messages;
  bool On;      // the status kept
  bool HangUp;  // the bus closes after its script; otherwise the status must
};

void PrintTo(const TScript& script, std::ostream* out) { *out << script.What; }

// Receives until `count` messages have come after BEGIN; false when the client goes first.
bool ReceiveCalls(int client, int count) {
  std::string bytes;
  char chunk[4096];
  for (;;) {
    const std::size_t begin = bytes.find("BEGIN\r\n");
    if (begin != std::string::npos) {
      std::size_t at = begin + 7;
      int calls = 0;
      for (;;) {
        const auto* message = reinterpret_cast<const std::uint8_t*>(bytes.data()) + at;
        const std::size_t length = DBusMessageLength(message, bytes.size() - at);
        if (length == 0 || length > bytes.size() - at) break;
        at += length;
        ++calls;
      }
      if (calls >= count) return true;
    }
    const ssize_t got = recv(client, chunk, sizeof chunk, 0);
    if (got <= 0) return false;
    bytes.append(chunk, static_cast<std::size_t>(got));
    if (bytes.find("AUTH EXTERNAL") != std::string::npos && bytes.ends_with("\r\n") &&
        bytes.find("BEGIN") == std::string::npos) {
      const std::string ok = "OK 0123456789abcdef0123456789abcdef\r\n";
      send(client, ok.data(), ok.size(), MSG_NOSIGNAL);
    }
  }
}

// Sends each message in two halves with a pause between, so that the status reads a part first.
void Play(int client, const std::vector<TBytes>& messages) {
  for (const TBytes& message : messages) {
    const std::size_t half = message.size() / 2;
    send(client, message.data(), half, MSG_NOSIGNAL);
    std::this_thread::sleep_for(30ms);
    send(client, message.data() + half, message.size() - half, MSG_NOSIGNAL);
  }
}

class ScriptedBus : public testing::TestWithParam<TScript> {};

TEST_P(ScriptedBus, KeepsTheStatusOfTheAnswersItTakes) {
  char folder[] = "/tmp/scripted-bus-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string path = std::string(folder) + "/bus";
  const int listener = ListeningSocket(path);
  ASSERT_GE(listener, 0);
  std::thread bus([&] {
    const int client = accept(listener, nullptr, nullptr);
    if (ReceiveCalls(client, FirstCalls)) Play(client, GetParam().Messages);
    char chunk[256];
    if (!GetParam().HangUp) {
      while (recv(client, chunk, sizeof chunk, 0) > 0) {
      }
    }
    close(client);
  });
  const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  const std::string saved = old ? old : "";
  setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + path).c_str(), 1);
  {
    TAccessibilityStatus status;
    EXPECT_GE(status.Descriptor(), 0);
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (status.Descriptor() >= 0 && std::chrono::steady_clock::now() < deadline) {
      pollfd watched{status.Descriptor(), POLLIN, 0};
      poll(&watched, 1, 100);
      status.Read();
    }
    EXPECT_EQ(status.Descriptor(), -1) << GetParam().What;
    EXPECT_EQ(status.On(), GetParam().On) << GetParam().What;
  }
  bus.join();
  close(listener);
  unlink(path.c_str());
  rmdir(folder);
  if (old) {
    setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
  } else {
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
  }
}

const std::string Status = "org.a11y.Status";

INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptedBus,
    testing::Values(
        TScript{"IsEnabled answered", {StatusReply(4, ":1.7", {{"IsEnabled", true}})}, true, true},
        TScript{"ScreenReaderEnabled answered",
                {StatusReply(4, ":1.7", {{"IsEnabled", false}, {"ScreenReaderEnabled", true}})},
                true,
                true},
        TScript{"both answered false",
                {StatusReply(4, ":1.7", {{"IsEnabled", false}, {"ScreenReaderEnabled", false}})},
                false,
                true},
        TScript{"an answer to another call",
                {StatusReply(3, ":1.7", {{"IsEnabled", true}})},
                false,
                true},
        TScript{"the question refused", {ErrorReply(4)}, false, true},
        TScript{"a change from the launcher",
                {StatusReply(4, ":1.7", {}), StatusSignal(":1.7", Status, {{"IsEnabled", true}})},
                true,
                true},
        TScript{"a change from another sender",
                {StatusReply(4, ":1.7", {}), StatusSignal(":1.9", Status, {{"IsEnabled", true}})},
                false,
                true},
        TScript{
            "a change of another interface",
            {StatusReply(4, ":1.7", {}), StatusSignal(":1.7", "org.other", {{"IsEnabled", true}})},
            false,
            true},
        TScript{"a launcher that comes later",
                {ErrorReply(4), OwnerChange("", ":1.8"),
                 StatusReply(5, ":1.8", {{"ScreenReaderEnabled", true}})},
                true,
                true},
        TScript{"the launcher's end",
                {StatusReply(4, ":1.7", {{"IsEnabled", true}}), OwnerChange(":1.7", "")},
                false,
                true},
        TScript{"a huge message after the status",
                {StatusReply(4, ":1.7", {{"IsEnabled", true}}), HugeMessage()},
                true,
                false},
        TScript{"Hello refused", {ErrorReply(1)}, false, false}));

}  // namespace
