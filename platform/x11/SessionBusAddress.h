// Where the session bus listens: the Unix sockets that DBUS_SESSION_BUS_ADDRESS names, or the
// runtime folder's bus.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TBusSocket {
  bool Abstract;     // in the abstract namespace rather than a file
  std::string Name;  // the file's path, or the abstract name without its leading zero byte
};

// The unix: entries of a bus address, in its order, their %XX escapes undone; entries of other
// transports and malformed ones are left out.
std::vector<TBusSocket> UnixSocketsOfAddress(std::string_view address);

// The environment's session bus address; when it is unset, $XDG_RUNTIME_DIR/bus if that socket
// exists.
std::vector<TBusSocket> SessionBusSockets();
