// The platform on the X11 desktop, and its message loop.
#include "platform/x11/X11Platform.h"

#include <spawn.h>

#include <csignal>
#include <stdexcept>

#include "app/EmbeddedResources.h"
#include "platform/x11/ProgramIconFile.h"
#include "platform/x11/WindowManagerIcon.h"
#include "platform/x11/X11ErrorBox.h"
// After the program's headers, whose names Xlib's would take over.
#include <X11/Xlib.h>

extern char** environ;

TX11Platform::TX11Platform(TTextFace& face) : display_(XOpenDisplay(nullptr)), face_(face) {
  if (display_ == nullptr)
    throw std::runtime_error(std::string("Cannot open the X display '") + XDisplayName(nullptr) +
                             "'");
  // The browser that xdg-open starts is nobody's child to wait for.
  std::signal(SIGCHLD, SIG_IGN);
}

TX11Platform::~TX11Platform() { XCloseDisplay(display_); }

std::unique_ptr<TNativeWindow> TX11Platform::CreateNativeWindow(const std::string& className,
                                                                const std::string& caption,
                                                                TWindowEvents& events) {
  auto window =
      std::make_unique<TX11Window>(display_, face_, accessibility_, className, caption, events);
  window->SetIcon(WindowManagerIcon(ProgramIconFile));
  window_ = window.get();
  return window;
}

TRect TX11Platform::PrimaryScreen() const {
  const int screen = DefaultScreen(display_);
  return TRect{0, 0, DisplayWidth(display_, screen), DisplayHeight(display_, screen)};
}

void TX11Platform::ShowErrorBox(const std::string& caption, const std::string& text) {
  ShowX11ErrorBox(display_, face_, accessibility_, window_, caption, text);
}

void TX11Platform::OpenAddress(const std::string& address) {
  std::string program = "xdg-open";
  std::string argument = address;
  char* arguments[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  posix_spawnp(&child, "xdg-open", nullptr, nullptr, arguments, environ);
}

std::string_view TX11Platform::Resource(const std::string& name) { return EmbeddedResource(name); }

int TX11Platform::Run() {
  while (!exitCode_) {
    if (window_ != nullptr && !window_->Destroyed()) {
      if (XPending(display_) == 0) window_->PaintIfAsked();
    }
    XEvent event;
    if (!accessibility_.NextEvent(display_, event)) continue;
    if (window_ != nullptr && !window_->Destroyed() && event.xany.window == window_->Handle())
      window_->Handle(event, true);
  }
  return *exitCode_;
}
