// The resources compiled into the program, by their names.
#include "app/EmbeddedResources.h"

#include <string_view>

// The compiled window description, generated from its binary form at build time.
extern const std::string_view WindowDescriptionBytes;

std::string EmbeddedResource(const std::string& name) {
  if (name == "TZYRAFKOWO") return std::string(WindowDescriptionBytes);
  return "";
}
