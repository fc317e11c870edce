// The screen's density from the resources that the desktop puts on the root window.
#include "platform/x11/ScreenDensity.h"

#include <charconv>

#include "ui/DensityChange.h"
// After the program's headers, whose names Xlib's would take over.
#include <X11/Xlib.h>

// Read line by line without a stream: the program's start then makes none, and leaves the C++
// library's locales unread.
double ScaleOfResources(std::string_view resources) {
  const std::string_view name = "Xft.dpi:";
  while (!resources.empty()) {
    const std::size_t newline = resources.find('\n');
    const std::string_view line = resources.substr(0, newline);
    resources =
        newline == std::string_view::npos ? std::string_view() : resources.substr(newline + 1);
    if (line.substr(0, name.size()) != name) continue;
    const std::size_t start = line.find_first_not_of(" \t", name.size());
    if (start == std::string_view::npos) return 1.0;
    double dpi = 0;
    const auto [end, error] = std::from_chars(line.data() + start, line.data() + line.size(), dpi);
    if (error != std::errc() || !(dpi >= 48 && dpi <= 384)) return 1.0;
    return dpi / LayoutDpi;
  }
  return 1.0;
}

double ScreenScale(_XDisplay* display) {
  const char* resources = XResourceManagerString(display);
  return resources == nullptr ? 1.0 : ScaleOfResources(resources);
}
