// The system's services in a browser page.
#include "platform/web/WebPlatform.h"

#include "app/EmbeddedResources.h"
#include "core/CodePage1250.h"
#include "platform/web/PageCalls.h"

TWebPlatform::TWebPlatform(const std::string& apart) : apart_(apart) {}

std::unique_ptr<TNativeWindow> TWebPlatform::CreateNativeWindow(const std::string&,
                                                                const std::string&,
                                                                TWindowEvents& events) {
  auto window = std::make_unique<TWebWindow>(events);
  window_ = window.get();
  return window;
}

void TWebPlatform::ShowErrorBox(const std::string& caption, const std::string& text) {
  page_error_box(Utf8Of1250(caption).c_str(), Utf8Of1250(text).c_str());
}

void TWebPlatform::OpenAddress(const std::string& address) {
  page_open_address(Utf8Of1250(address).c_str());
}

std::string_view TWebPlatform::Resource(const std::string& name) {
  return name == "GRAFIKA2X" ? std::string_view(apart_) : EmbeddedResource(name);
}

void TWebPlatform::Quit(int exitCode) { page_quit(exitCode); }
