// The session bus's address: its unix: entries in order, escapes undone, other transports and
// malformed entries left out.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/x11/SessionBusAddress.h"

namespace {

struct TAddressCase {
  std::string Address;
  std::vector<std::string> Sockets;  // "@name" for an abstract name, else the file's path
};

void PrintTo(const TAddressCase& address, std::ostream* out) { *out << address.Address; }

std::vector<std::string> Named(const std::vector<TBusSocket>& sockets) {
  std::vector<std::string> names;
  for (const TBusSocket& socket : sockets)
    names.push_back((socket.Abstract ? "@" : "") + socket.Name);
  return names;
}

class BusAddress : public testing::TestWithParam<TAddressCase> {};

TEST_P(BusAddress, NamesItsUnixSockets) {
  EXPECT_EQ(Named(UnixSocketsOfAddress(GetParam().Address)), GetParam().Sockets)
      << GetParam().Address;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, BusAddress,
    testing::Values(
        TAddressCase{"unix:path=/run/user/1000/bus", {"/run/user/1000/bus"}},
        TAddressCase{"unix:path=/tmp/a%20b%2c%3Bc,guid=0123abcd", {"/tmp/a b,;c"}},
        TAddressCase{"unix:guid=0123,abstract=/tmp/dbus-X1", {"@/tmp/dbus-X1"}},
        TAddressCase{"tcp:host=localhost,port=1;unix:path=/b;unix:abstract=c", {"/b", "@c"}},
        TAddressCase{"unix:tmpdir=/tmp;unix:path=/first;;unix:path=/second", {"/first", "/second"}},
        TAddressCase{"unix:path=/a%2", {}}, TAddressCase{"unix:path=/a%zz", {}},
        TAddressCase{"unix:path=/a,abstract=b", {}}, TAddressCase{"unix:path", {}},
        TAddressCase{"unix:path=", {}}, TAddressCase{"unix:=x,path=/a", {}},
        TAddressCase{"unixpath=/a", {}}, TAddressCase{"autolaunch:", {}}, TAddressCase{"", {}},
        TAddressCase{";;;", {}}));

}  // namespace
