// Whether assistive technology is on, as the session bus's accessibility status tells, heard on the
// bus's own socket so that a program with no screen reader loads no D-Bus or GLib library.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TDBusHeader;
class TDBusReader;

// Asks the bus's accessibility launcher (org.a11y.Bus) for org.a11y.Status and listens for its
// changes and for the launcher coming and going; never starts a launcher that is not running.
class TAccessibilityStatus {
 public:
  // Connects to the session bus and asks; never throws. With no bus, or one that fails, it is off
  // and has no descriptor. Only the bus's authentication may wait, for a second at most.
  TAccessibilityStatus();
  ~TAccessibilityStatus();
  TAccessibilityStatus(const TAccessibilityStatus&) = delete;
  TAccessibilityStatus& operator=(const TAccessibilityStatus&) = delete;

  // The connection's descriptor for the caller's poll (readable: call Read), -1 when there is none.
  int Descriptor() const { return descriptor_; }
  // Reads, without blocking, what the bus has sent and takes in replies and signals; on an error
  // or hang-up it closes the connection (Descriptor -1) and keeps the last status.
  void Read();
  // IsEnabled or ScreenReaderEnabled, as last heard; off while the launcher is not running.
  bool On() const { return enabled_ || screenReaderEnabled_; }

 private:
  void Call(const std::string& destination, const std::string& path, const std::string& interface,
            const std::string& member, std::vector<std::string> arguments, std::uint8_t flags);
  void AskStatus();
  void Flush();
  void Close();
  void TakeMessages();
  void Take(const TDBusHeader& header, TDBusReader& body);
  void TakeOwnerChange(TDBusReader& body);
  void TakeStatus(TDBusReader& body);

  int descriptor_ = -1;
  std::uint32_t lastSerial_ = 0;
  std::uint32_t setupSerialsEnd_ = 0;   // the calls up to this serial set up the conversation
  std::uint32_t statusSerial_ = 0;      // the status's last question, 0 once answered
  std::string owner_;                   // the launcher's unique name, empty when none is known
  std::vector<std::uint8_t> incoming_;  // bytes received, not yet a whole message
  std::vector<std::uint8_t> outgoing_;  // bytes the socket has not taken yet
  bool enabled_ = false;
  bool screenReaderEnabled_ = false;
};
