// The resources compiled into the program, by their names.
#include "app/EmbeddedResources.h"

#include <string_view>

// The compiled window description and the pictures for twice the density apart from it, generated
// from their binary forms at build time.
extern const std::string_view WindowDescriptionBytes;
#ifdef PICTURES_APART_EMBEDDED
extern const std::string_view PicturesApartBytes;
#endif

std::string_view EmbeddedResource(const std::string& name) {
  if (name == "TZYRAFKOWO") return WindowDescriptionBytes;
#ifdef PICTURES_APART_EMBEDDED
  if (name == "GRAFIKA2X") return PicturesApartBytes;
#endif
  return {};
}
