// A connection to the session bus: the first of its sockets that takes this user in, ready for
// messages.
#include "platform/x11/SessionBusConnection.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/x11/SessionBusAddress.h"

namespace {

using TClock = std::chrono::steady_clock;

// The only wait at start-up: a bus that has not answered by then is taken for none.
constexpr std::chrono::milliseconds AuthenticationTime{1000};

// The server's answer is one short line ("OK" and a 32-digit guid).
constexpr std::size_t MaxAnswerLength = 256;

int ConnectTo(const TBusSocket& socket) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::size_t start = socket.Abstract ? 1 : 0;
  // A file's path needs room for its closing zero; an abstract name is counted by the length.
  if (start + socket.Name.size() + (socket.Abstract ? 0 : 1) > sizeof address.sun_path) return -1;
  std::memcpy(address.sun_path + start, socket.Name.data(), socket.Name.size());
  const socklen_t length =
      static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + start + socket.Name.size());
  const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (descriptor < 0) return -1;
  if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
    close(descriptor);
    return -1;
  }
  return descriptor;
}

// Waits for `events` on the socket until the deadline; false when it has passed or the socket
// fails.
bool WaitFor(int descriptor, short events, TClock::time_point deadline) {
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TClock::now()).count();
    if (left <= 0) return false;
    pollfd watched{descriptor, events, 0};
    const int ready = poll(&watched, 1, static_cast<int>(left));
    if (ready > 0) return (watched.revents & events) != 0;
    if (ready < 0 && errno != EINTR) return false;
  }
}

bool SendAll(int descriptor, std::string_view bytes, TClock::time_point deadline) {
  while (!bytes.empty()) {
    const ssize_t sent = send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    } else if (sent < 0 && errno == EINTR) {
      continue;
    } else if (sent < 0 && errno == EAGAIN) {
      if (!WaitFor(descriptor, POLLOUT, deadline)) return false;
    } else {
      return false;
    }
  }
  return true;
}

// The server's one line, without its CR LF; empty when it does not come whole in time.
std::string ReadAnswer(int descriptor, TClock::time_point deadline) {
  std::string answer;
  for (;;) {
    char bytes[MaxAnswerLength];
    const ssize_t got = recv(descriptor, bytes, sizeof bytes, 0);
    if (got > 0) {
      answer.append(bytes, static_cast<std::size_t>(got));
      const std::size_t end = answer.find("\r\n");
      // Nothing may follow the line: the server speaks again only when spoken to.
      if (end != std::string::npos) return end + 2 == answer.size() ? answer.substr(0, end) : "";
      if (answer.size() > MaxAnswerLength) return "";
    } else if (got < 0 && errno == EINTR) {
      continue;
    } else if (got < 0 && errno == EAGAIN) {
      if (!WaitFor(descriptor, POLLIN, deadline)) return "";
    } else {
      return "";
    }
  }
}

// EXTERNAL names the user by the hex codes of its decimal digits.
std::string UserInHex() {
  static constexpr char digits[] = "0123456789abcdef";
  std::string hex;
  for (char digit : std::to_string(geteuid())) {
    hex += digits[static_cast<unsigned char>(digit) >> 4];
    hex += digits[digit & 0xf];
  }
  return hex;
}

bool Authenticate(int descriptor, TClock::time_point deadline) {
  using namespace std::string_literals;
  if (!SendAll(descriptor, "\0AUTH EXTERNAL "s + UserInHex() + "\r\n", deadline)) return false;
  if (!ReadAnswer(descriptor, deadline).starts_with("OK ")) return false;
  return SendAll(descriptor, "BEGIN\r\n", deadline);
}

}  // namespace

int OpenSessionBus() {
  const TClock::time_point deadline = TClock::now() + AuthenticationTime;
  for (const TBusSocket& socket : SessionBusSockets()) {
    const int descriptor = ConnectTo(socket);
    if (descriptor < 0) continue;
    if (Authenticate(descriptor, deadline)) return descriptor;
    close(descriptor);
  }
  return -1;
}
