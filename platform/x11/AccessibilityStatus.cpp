// Whether assistive technology is on, as the session bus's accessibility status tells, heard on the
// bus's own socket so that a program with no screen reader loads no D-Bus or GLib library.
#include "platform/x11/AccessibilityStatus.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "platform/x11/DBusMessage.h"
#include "platform/x11/SessionBusConnection.h"

namespace {

// The bus uses this one string as its own address, as the interface of its methods and as the
// sender of its signals, so Call and Take both use it for each of these.
const std::string BusName = "org.freedesktop.DBus";
const std::string BusPath = "/org/freedesktop/DBus";
const std::string Launcher = "org.a11y.Bus";
const std::string LauncherPath = "/org/a11y/bus";
const std::string StatusInterface = "org.a11y.Status";
const std::string Properties = "org.freedesktop.DBus.Properties";

// The launcher emits its changes from its unique name, which a rule naming org.a11y.Bus as the
// sender matches only on some buses: the rule names the interface, and Take checks the sender.
const std::string StatusChangeRule =
    "type='signal',interface='org.freedesktop.DBus.Properties',member='PropertiesChanged',"
    "path='/org/a11y/bus',arg0='org.a11y.Status'";
// The bus itself sends this signal under its well-known name, so the rule can name the sender;
// arg0 leaves out the owners of other names.
const std::string LauncherOwnerRule =
    "type='signal',sender='org.freedesktop.DBus',interface='org.freedesktop.DBus',"
    "member='NameOwnerChanged',path='/org/freedesktop/DBus',arg0='org.a11y.Bus'";

}  // namespace

TAccessibilityStatus::TAccessibilityStatus() {
  try {
    descriptor_ = OpenSessionBus();
    if (descriptor_ < 0) return;
    // These calls are only queued, and their replies come through Read. Hello must go first, as a
    // bus accepts nothing else before it.
    Call(BusName, BusPath, BusName, "Hello", {}, 0);
    Call(BusName, BusPath, BusName, "AddMatch", {StatusChangeRule}, 0);
    Call(BusName, BusPath, BusName, "AddMatch", {LauncherOwnerRule}, 0);
    // Hello and the two rules have serials 1 to 3, so this is 3 and the status question gets 4:
    // Take can tell a failed setup from a failed question. The rules go before the question so
    // that no change falls between the answer and the listening.
    setupSerialsEnd_ = lastSerial_;
    AskStatus();
    Flush();
  } catch (const std::exception&) {
    Close();
  }
}

TAccessibilityStatus::~TAccessibilityStatus() { Close(); }

void TAccessibilityStatus::Read() {
  if (descriptor_ < 0) return;
  try {
    for (;;) {
      std::uint8_t bytes[4096];
      const ssize_t got = recv(descriptor_, bytes, sizeof bytes, MSG_DONTWAIT);
      if (got > 0) {
        // The bytes of one recv may end in the middle of a message or hold several, so they are
        // gathered first and cut up by TakeMessages.
        incoming_.insert(incoming_.end(), bytes, bytes + got);
        TakeMessages();
      } else if (got < 0 && errno == EINTR) {
        continue;
      } else if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        break;
      } else {
        // A recv of 0 bytes, the peer's orderly close, ends here as well as a real error.
        throw std::runtime_error("the session bus hung up");
      }
    }
    // A new owner of the launcher's name may have queued a question in Take; it leaves here, with
    // whatever an earlier Flush could not send.
    Flush();
  } catch (const std::exception&) {
    Close();
  }
}

void TAccessibilityStatus::Call(const std::string& destination, const std::string& path,
                                const std::string& interface, const std::string& member,
                                std::vector<std::string> arguments, std::uint8_t flags) {
  // Raised before use, the serial starts at 1: D-Bus forbids 0, which statusSerial_ uses for no
  // question waiting.
  const std::vector<std::uint8_t> message = MarshalDBusCall(
      TDBusCall{destination, path, interface, member, std::move(arguments), flags}, ++lastSerial_);
  outgoing_.insert(outgoing_.end(), message.begin(), message.end());
}

// Never starts a launcher: on a machine that runs none, asking must cost nothing.
void TAccessibilityStatus::AskStatus() {
  Call(Launcher, LauncherPath, Properties, "GetAll", {StatusInterface}, DBusNoAutoStart);
  // A newer question replaces the older one, whose late reply then matches nothing in Take and is
  // ignored.
  statusSerial_ = lastSerial_;
}

// Sends as much as the socket takes and keeps the rest, in order, for the next Read. MSG_NOSIGNAL
// turns a vanished peer into an error here instead of a SIGPIPE that would end the program.
void TAccessibilityStatus::Flush() {
  while (!outgoing_.empty()) {
    const ssize_t sent =
        send(descriptor_, outgoing_.data(), outgoing_.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent > 0) {
      outgoing_.erase(outgoing_.begin(), outgoing_.begin() + sent);
    } else if (sent < 0 && errno == EINTR) {
      continue;
    } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      return;
    } else {
      throw std::runtime_error("the session bus took no more");
    }
  }
}

void TAccessibilityStatus::Close() {
  if (descriptor_ >= 0) close(descriptor_);
  // Close runs again in the destructor after a failure; the -1 keeps it from closing a number that
  // the system may have given to another file since.
  descriptor_ = -1;
  incoming_.clear();
  outgoing_.clear();
}

// Takes each whole message received; a partial one waits for the rest.
void TAccessibilityStatus::TakeMessages() {
  std::size_t start = 0;
  for (;;) {
    const std::uint8_t* message = incoming_.data() + start;
    const std::size_t length = DBusMessageLength(message, incoming_.size() - start);
    // With 300 bytes holding messages of 120 and 100 and the start of another 100, `start` goes to
    // 120 and 220; the third needs more than the 80 left, so the loop ends and those 80 bytes
    // stay.
    if (length == 0 || length > incoming_.size() - start) break;
    const TDBusHeader header = ReadDBusHeader(message, length);
    TDBusReader body(message, length, header.BigEndian, header.BodyOffset);
    Take(header, body);
    start += length;
  }
  incoming_.erase(incoming_.begin(), incoming_.begin() + static_cast<std::ptrdiff_t>(start));
}

void TAccessibilityStatus::Take(const TDBusHeader& header, TDBusReader& body) {
  if (header.Type == DBusMethodReturn && statusSerial_ != 0 &&
      header.ReplySerial == statusSerial_) {
    if (header.Signature != "a{sv}") throw std::runtime_error("a status of the wrong type");
    statusSerial_ = 0;
    // The reply's sender is the launcher's unique name, the only one from which PropertiesChanged
    // is accepted below.
    owner_ = header.Sender;
    // A full answer replaces the old status: a property it does not mention counts as off. A
    // change signal skips this step, so what it leaves out keeps its value.
    enabled_ = screenReaderEnabled_ = false;
    TakeStatus(body);
  } else if (header.Type == DBusError && header.ReplySerial != 0) {
    if (header.ReplySerial <= setupSerialsEnd_) {
      throw std::runtime_error("the session bus refused the conversation: " + header.ErrorName);
    }
    // The launcher is not running or failed: the status stays as it was.
    if (header.ReplySerial == statusSerial_) statusSerial_ = 0;
  } else if (header.Type == DBusSignal && header.Member == "NameOwnerChanged" &&
             header.Sender == BusName && header.Path == BusPath && header.Interface == BusName &&
             header.Signature == "sss") {
    TakeOwnerChange(body);
  } else if (header.Type == DBusSignal && header.Member == "PropertiesChanged" && !owner_.empty() &&
             header.Sender == owner_ && header.Path == LauncherPath &&
             header.Interface == Properties && header.Signature == "sa{sv}as" &&
             body.String() == StatusInterface) {
    // The condition has already read the interface name, so the body now stands at the dictionary
    // of changed properties.
    TakeStatus(body);
  }
}

void TAccessibilityStatus::TakeOwnerChange(TDBusReader& body) {
  if (body.String() != Launcher) return;
  // The arguments are the name, its old owner and its new one; the old one is read only to get
  // past it.
  body.String();
  owner_ = body.String();
  if (owner_.empty()) {
    enabled_ = screenReaderEnabled_ = false;
    // The launcher has gone, so a reply still on its way must not switch the status on again.
    statusSerial_ = 0;
  } else {
    AskStatus();
  }
}

void TAccessibilityStatus::TakeStatus(TDBusReader& body) {
  ReadBooleanProperties(body, [this](const std::string& name, bool value) {
    if (name == "IsEnabled") enabled_ = value;
    if (name == "ScreenReaderEnabled") screenReaderEnabled_ = value;
  });
}
