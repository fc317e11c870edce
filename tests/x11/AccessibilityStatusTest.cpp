// The accessibility status on real buses (run by accessibility-status-test.sh inside a private
// session bus): off without a bus or launcher, starting none; on as soon as the launcher says so.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include "platform/x11/AccessibilityStatus.h"
#include "tests/x11/ListeningSocket.h"
#include "tests/x11/TestProcess.h"

namespace {

using namespace std::chrono_literals;
using TClock = std::chrono::steady_clock;

// The folder the script made: session.conf (no service directories), activating.conf (one whose
// service folder starts a stand-in launcher that leaves the file launcher-started), and
// enabled-settings, a settings folder in which accessibility is on.
std::string Work() {
  const char* work = std::getenv("ACCESSIBILITY_STATUS_WORK");
  if (!work) throw std::runtime_error("run by accessibility-status-test.sh");
  return work;
}

bool Exists(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0;
}

// Sets an environment variable (or unsets it, given none) for one test.
class TScopedVariable {
 public:
  TScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  ~TScopedVariable() { Set(old_); }

 private:
  void Set(const std::optional<std::string>& value) {
    if (value) {
      setenv(name_, value->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  const char* name_;
  std::optional<std::string> old_;
};

bool WaitUntil(const std::function<bool()>& done) {
  const TClock::time_point deadline = TClock::now() + 30s;
  while (!done()) {
    if (TClock::now() > deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

// Polls the status's descriptor and reads until `done` or the time is up; whether it was done.
bool ReadUntil(TAccessibilityStatus& status, const std::function<bool()>& done,
               std::chrono::milliseconds time = 30s) {
  const TClock::time_point deadline = TClock::now() + time;
  while (!done()) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TClock::now());
    if (left <= 0ms || status.Descriptor() < 0) return done();
    pollfd watched{status.Descriptor(), POLLIN, 0};
    poll(&watched, 1, static_cast<int>(left.count()));
    status.Read();
  }
  return true;
}

// What an answered question leaves: an off status gives no sign that its answer has come, so the
// status reads for a second, longer than the bus takes here by far.
void ReadForASecond(TAccessibilityStatus& status) {
  ReadUntil(
      status, [] { return false; }, 1000ms);
}

bool LauncherHasOwner() {
  return RunProgram({"dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                     "/org/freedesktop/DBus", "org.freedesktop.DBus.GetNameOwner",
                     "string:org.a11y.Bus"}) == 0;
}

// at-spi2-core's launcher on the session bus of the environment, up once it owns its name, gone
// (and its name free) when the holder goes.
class TLauncher {
 public:
  TLauncher() : program_({"/usr/libexec/at-spi-bus-launcher", "--launch-immediately"}) {
    if (!WaitUntil(LauncherHasOwner)) throw std::runtime_error("the launcher did not start");
  }
  ~TLauncher() { Stop(); }
  void Stop() {
    program_.Stop(SIGTERM);
    WaitUntil([] { return !LauncherHasOwner(); });
  }

 private:
  TRunningProgram program_;
};

void SetStatus(const std::string& property, bool value) {
  ASSERT_EQ(RunProgram({"dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                        "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                        "string:org.a11y.Status", "string:" + property,
                        std::string("variant:boolean:") + (value ? "true" : "false")}),
            0);
}

// A bus of the test's own on a socket in the work folder, with the given configuration; the
// environment's session bus address names it while the holder lives.
class TPrivateBus {
 public:
  TPrivateBus(const std::string& configuration, const std::string& socket)
      : path_(Work() + "/" + socket),
        daemon_({"dbus-daemon", "--nofork", "--config-file=" + Work() + "/" + configuration,
                 "--address=unix:path=" + path_}),
        address_("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + path_) {
    if (!WaitUntil([this] { return Exists(path_); })) throw std::runtime_error("no private bus");
  }
  ~TPrivateBus() { unlink(path_.c_str()); }
  void Stop(int signal) { daemon_.Stop(signal); }

 private:
  std::string path_;
  TRunningProgram daemon_;
  TScopedVariable address_;
};

TEST(AccessibilityStatus, IsOffWithoutAnAddressOrRuntimeBus) {
  TScopedVariable address("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
  TScopedVariable runtime("XDG_RUNTIME_DIR", Work());
  TAccessibilityStatus status;
  EXPECT_EQ(status.Descriptor(), -1);
  EXPECT_FALSE(status.On());
  status.Read();
  EXPECT_EQ(status.Descriptor(), -1);
}

TEST(AccessibilityStatus, FindsTheRuntimeFoldersBusWithoutAnAddress) {
  TPrivateBus bus("session.conf", "bus");
  TScopedVariable address("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
  TScopedVariable runtime("XDG_RUNTIME_DIR", Work());
  TAccessibilityStatus status;
  EXPECT_GE(status.Descriptor(), 0);
}

class AddressToNowhere : public testing::TestWithParam<std::string> {};

TEST_P(AddressToNowhere, IsOff) {
  TScopedVariable address("DBUS_SESSION_BUS_ADDRESS", GetParam());
  TAccessibilityStatus status;
  EXPECT_EQ(status.Descriptor(), -1) << GetParam();
  EXPECT_FALSE(status.On());
}

INSTANTIATE_TEST_SUITE_P(Addresses, AddressToNowhere,
                         testing::Values("unix:path=/nonexistent/bus",
                                         "unix:abstract=no-bus-listens-here-for-this-test",
                                         "unix:path=/tmp/%zz", "tcp:host=localhost,port=1",
                                         "garbage", "", "unix:path=" + std::string(200, 'x')));

TEST(AccessibilityStatus, TriesTheAddressesEntriesInOrder) {
  const std::string session = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  TScopedVariable address("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus;" + session);
  TAccessibilityStatus status;
  EXPECT_GE(status.Descriptor(), 0);
}

// A socket that takes the connection and answers its authentication with `answer` (or not at
// all), as a bus that fails would.
class FailingBus : public testing::TestWithParam<std::string> {};

TEST_P(FailingBus, IsOffWithinTheAuthenticationsSecond) {
  const std::string path = Work() + "/failing-bus";
  const int listener = ListeningSocket(path);
  ASSERT_GE(listener, 0);
  std::thread server([&] {
    const int client = accept(listener, nullptr, nullptr);
    char bytes[256];
    if (recv(client, bytes, sizeof bytes, 0) > 0 && !GetParam().empty()) {
      send(client, GetParam().data(), GetParam().size(), MSG_NOSIGNAL);
    }
    recv(client, bytes, sizeof bytes, 0);
    close(client);
  });
  const TClock::time_point start = TClock::now();
  {
    TScopedVariable variable("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + path);
    TAccessibilityStatus status;
    EXPECT_EQ(status.Descriptor(), -1);
    EXPECT_FALSE(status.On());
  }
  EXPECT_LT(TClock::now() - start, 3s);
  server.join();
  close(listener);
  unlink(path.c_str());
}

INSTANTIATE_TEST_SUITE_P(Answers, FailingBus,
                         testing::Values("", "REJECTED EXTERNAL\r\n", "ERROR\r\n",
                                         "OK 0123\r\nextra", "OK without an end"));

// Where an auto-started launcher would run: the status must never be what starts one.
TEST(AccessibilityStatus, StartsNoLauncherOnABusThatCouldStartOne) {
  TPrivateBus bus("activating.conf", "activating-bus");
  TAccessibilityStatus status;
  ASSERT_GE(status.Descriptor(), 0);
  ReadForASecond(status);
  EXPECT_FALSE(Exists(Work() + "/launcher-started"));
  EXPECT_FALSE(LauncherHasOwner());
  EXPECT_FALSE(status.On());
  EXPECT_GE(status.Descriptor(), 0);
}

struct TSetBefore {
  const char* Property;  // set true before the status is made, or none
  bool On;
};

void PrintTo(const TSetBefore& set, std::ostream* out) {
  *out << (set.Property ? set.Property : "nothing") << " set";
}

class LauncherRunning : public testing::TestWithParam<TSetBefore> {};

TEST_P(LauncherRunning, GivesTheStatusItHadFirst) {
  TLauncher launcher;
  if (GetParam().Property) SetStatus(GetParam().Property, true);
  TAccessibilityStatus status;
  if (GetParam().On) {
    EXPECT_TRUE(ReadUntil(status, [&] { return status.On(); }));
  } else {
    ReadForASecond(status);
    EXPECT_FALSE(status.On());
  }
  EXPECT_GE(status.Descriptor(), 0);
}

INSTANTIATE_TEST_SUITE_P(Status, LauncherRunning,
                         testing::Values(TSetBefore{nullptr, false}, TSetBefore{"IsEnabled", true},
                                         TSetBefore{"ScreenReaderEnabled", true}));

class ChangedLater : public testing::TestWithParam<const char*> {};

TEST_P(ChangedLater, TurnsOnAndOffWithTheLaunchersProperty) {
  TLauncher launcher;
  TAccessibilityStatus status;
  ReadForASecond(status);
  ASSERT_FALSE(status.On());
  SetStatus(GetParam(), true);
  EXPECT_TRUE(ReadUntil(status, [&] { return status.On(); })) << GetParam();
  // The launcher turns IsEnabled on with the screen reader, and leaves it on without it.
  SetStatus("ScreenReaderEnabled", false);
  SetStatus("IsEnabled", false);
  EXPECT_TRUE(ReadUntil(status, [&] { return !status.On(); })) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Properties, ChangedLater,
                         testing::Values("IsEnabled", "ScreenReaderEnabled"));

TEST(AccessibilityStatus, HearsALauncherStartedAfterItAndItsEnd) {
  TAccessibilityStatus status;
  ReadForASecond(status);
  auto launcher = std::make_unique<TLauncher>();
  SetStatus("IsEnabled", true);
  EXPECT_TRUE(ReadUntil(status, [&] { return status.On(); }));
  launcher.reset();
  EXPECT_TRUE(ReadUntil(status, [&] { return !status.On(); }));
  EXPECT_GE(status.Descriptor(), 0);
}

// Its first status comes with its name: only the question asked then can bring it.
TEST(AccessibilityStatus, HearsALauncherStartedAfterItThatIsOnFromItsStart) {
  TAccessibilityStatus status;
  ReadForASecond(status);
  ASSERT_FALSE(status.On());
  std::optional<TLauncher> launcher;
  {
    TScopedVariable backend("GSETTINGS_BACKEND", "keyfile");
    TScopedVariable settings("XDG_CONFIG_HOME", Work() + "/enabled-settings");
    launcher.emplace();
  }
  EXPECT_TRUE(ReadUntil(status, [&] { return status.On(); }));
}

class BusGoingAway : public testing::TestWithParam<int> {};

TEST_P(BusGoingAway, ClosesTheConnection) {
  TPrivateBus bus("session.conf", "vanishing-bus");
  TLauncher launcher;
  SetStatus("IsEnabled", true);
  TAccessibilityStatus status;
  ASSERT_TRUE(ReadUntil(status, [&] { return status.On(); }));
  bus.Stop(GetParam());
  EXPECT_TRUE(ReadUntil(status, [&] { return status.Descriptor() < 0; }));
  // A bus that ends in order may first tell of the launcher's end; a killed one tells nothing.
  if (GetParam() == SIGKILL) {
    EXPECT_TRUE(status.On());
  }
}

INSTANTIATE_TEST_SUITE_P(Signals, BusGoingAway, testing::Values(SIGTERM, SIGKILL));

}  // namespace
