// The plug-in loaded when a reader comes, the windows told to it, and the wait that turns its
// work beside the display's events.
#include "platform/x11/X11Accessibility.h"

#include <dlfcn.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>

// After the program's headers, whose names Xlib's would take over.
#include <X11/Xlib.h>

namespace {

// The plug-in beside the program in its build, or where the package puts it.
std::string PlugInPath() {
  char program[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
  if (length <= 0) return {};
  std::string folder(program, static_cast<std::size_t>(length));
  folder.erase(folder.rfind('/') + 1);
  const std::string beside = folder + "rachmistrzyk-accessibility.so";
  if (access(beside.c_str(), R_OK) == 0) return beside;
  return folder + "../lib/rachmistrzyk/rachmistrzyk-accessibility.so";
}

}  // namespace

TX11Accessibility::TX11Accessibility() = default;

// The plug-in stays loaded to the end: the object types that it gave GLib cannot be taken back.
TX11Accessibility::~TX11Accessibility() = default;

void TX11Accessibility::FrameOpened(TAccessibleFrame& frame, const std::string& liveText) {
  frames_.push_back(TOpenFrame{&frame, liveText, false});
  if (bridge_) bridge_->FrameOpened(frame, liveText);
}

void TX11Accessibility::FrameClosed(TAccessibleFrame& frame) {
  const auto open = std::find_if(frames_.begin(), frames_.end(),
                                 [&](const TOpenFrame& seen) { return seen.Frame == &frame; });
  if (open == frames_.end()) return;
  frames_.erase(open);
  if (bridge_) bridge_->FrameClosed(frame);
}

void TX11Accessibility::FrameActivated(TAccessibleFrame& frame, bool active) {
  for (TOpenFrame& open : frames_)
    if (open.Frame == &frame) open.Active = active;
  if (bridge_) bridge_->FrameActivated(frame, active);
}

void TX11Accessibility::LiveTextChanged(TAccessibleFrame& frame, const std::string& text) {
  for (TOpenFrame& open : frames_)
    if (open.Frame == &frame) open.LiveText = text;
  if (bridge_) bridge_->LiveTextChanged(frame, text);
}

void TX11Accessibility::Load() {
  loadTried_ = true;
  const std::string path = PlugInPath();
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    std::fprintf(stderr, "rachmistrzyk: screen readers cannot be served: %s\n", dlerror());
    return;
  }
  using TEntry = TAccessibilityBridge* (*)();
  const auto entry = reinterpret_cast<TEntry>(dlsym(library, "RachmistrzykAccessibilityBridge"));
  if (entry != nullptr) bridge_.reset(entry());
  if (!bridge_) {
    std::fprintf(stderr, "rachmistrzyk: screen readers cannot be served: no accessibility bus\n");
    return;
  }
  for (const TOpenFrame& open : frames_) {
    bridge_->FrameOpened(*open.Frame, open.LiveText);
    if (open.Active) bridge_->FrameActivated(*open.Frame, true);
  }
}

bool TX11Accessibility::RunPresses() {
  if (!bridge_) return false;
  const std::vector<TAccessiblePress> presses = bridge_->TakePresses();
  for (const TAccessiblePress& press : presses) {
    // A press can close a window whose presses come after it.
    const bool open = std::any_of(frames_.begin(), frames_.end(), [&](const TOpenFrame& seen) {
      return seen.Frame == press.first;
    });
    if (open) press.first->Press(press.second);
  }
  return !presses.empty();
}

bool TX11Accessibility::NextEvent(Display* display, XEvent& event) {
  for (;;) {
    if (!loadTried_ && status_.On()) Load();
    if (XPending(display) > 0) {
      XNextEvent(display, &event);
      return true;
    }
    std::vector<pollfd> descriptors{pollfd{ConnectionNumber(display), POLLIN, 0}};
    const int statusDescriptor = loadTried_ ? -1 : status_.Descriptor();
    if (statusDescriptor >= 0) descriptors.push_back(pollfd{statusDescriptor, POLLIN, 0});
    int timeout = -1;
    if (bridge_) bridge_->Prepare(descriptors, timeout);
    if (poll(descriptors.data(), descriptors.size(), timeout) < 0 && errno != EINTR) {
      // Nothing to wait on but the display, as without readers.
      XNextEvent(display, &event);
      return true;
    }
    if (statusDescriptor >= 0 && descriptors[1].revents != 0) status_.Read();
    if (bridge_) {
      bridge_->Dispatch(descriptors);
      if (RunPresses()) return false;
    }
  }
}
