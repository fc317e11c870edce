// The screen's density from the resources that the desktop puts on the root window.
#include "platform/x11/ScreenDensity.h"

#include <charconv>
#include <sstream>
#include <string>

#include "ui/DensityChange.h"
// After the program's headers, whose names Xlib's would take over.
#include <X11/Xlib.h>

namespace {

// The density that an X resource database's text gives (its Xft.dpi line) over the layout's; 1
// without one or with a density no screen has.
double ScaleOfResources(const std::string& resources) {
  std::istringstream lines(resources);
  std::string line;
  while (std::getline(lines, line)) {
    const std::string name = "Xft.dpi:";
    if (line.compare(0, name.size(), name) != 0) continue;
    std::size_t start = line.find_first_not_of(" \t", name.size());
    if (start == std::string::npos) return 1.0;
    double dpi = 0;
    const auto [end, error] = std::from_chars(line.data() + start, line.data() + line.size(), dpi);
    if (error != std::errc() || !(dpi >= 48 && dpi <= 384)) return 1.0;
    return dpi / LayoutDpi;
  }
  return 1.0;
}

}  // namespace

double ScreenScale(_XDisplay* display) {
  const char* resources = XResourceManagerString(display);
  return resources == nullptr ? 1.0 : ScaleOfResources(resources);
}
