// Where the session bus listens: the Unix sockets that DBUS_SESSION_BUS_ADDRESS names, or the
// runtime folder's bus.
#include "platform/x11/SessionBusAddress.h"

#include <sys/stat.h>

#include <cstdlib>
#include <optional>

namespace {

int HexDigit(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

std::optional<std::string> Unescape(std::string_view value) {
  std::string text;
  for (std::size_t at = 0; at < value.size(); ++at) {
    if (value[at] != '%') {
      text += value[at];
      continue;
    }
    if (value.size() - at < 3) return std::nullopt;
    const int high = HexDigit(value[at + 1]);
    const int low = HexDigit(value[at + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    text += static_cast<char>(high * 16 + low);
    at += 2;
  }
  return text;
}

// One entry's socket: "unix:" with exactly one of path= and abstract=, other keys ignored.
std::optional<TBusSocket> UnixSocketOfEntry(std::string_view entry) {
  constexpr std::string_view transport = "unix:";
  if (!entry.starts_with(transport)) return std::nullopt;
  entry.remove_prefix(transport.size());
  std::optional<TBusSocket> socket;
  while (!entry.empty()) {
    const std::size_t comma = entry.find(',');
    const std::string_view pair = entry.substr(0, comma);
    entry = comma == std::string_view::npos ? std::string_view() : entry.substr(comma + 1);
    const std::size_t equals = pair.find('=');
    if (equals == std::string_view::npos || equals == 0) return std::nullopt;
    const std::string_view key = pair.substr(0, equals);
    if (key != "path" && key != "abstract") continue;
    std::optional<std::string> value = Unescape(pair.substr(equals + 1));
    if (socket || !value || value->empty()) return std::nullopt;
    socket = TBusSocket{key == "abstract", std::move(*value)};
  }
  return socket;
}

}  // namespace

std::vector<TBusSocket> UnixSocketsOfAddress(std::string_view address) {
  std::vector<TBusSocket> sockets;
  while (!address.empty()) {
    const std::size_t semicolon = address.find(';');
    if (std::optional<TBusSocket> socket = UnixSocketOfEntry(address.substr(0, semicolon))) {
      sockets.push_back(std::move(*socket));
    }
    address =
        semicolon == std::string_view::npos ? std::string_view() : address.substr(semicolon + 1);
  }
  return sockets;
}

std::vector<TBusSocket> SessionBusSockets() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
    return UnixSocketsOfAddress(address);
  }
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return {};
  std::string path = std::string(runtime) + "/bus";
  struct stat status;
  if (stat(path.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode)) return {};
  return {TBusSocket{false, std::move(path)}};
}
