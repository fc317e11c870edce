// The skin's layout, read from the components of the window description.
#include "tools/skin/Layout.h"

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/KeyComponents.h"
#include "core/DescriptionBounds.h"
#include "core/TextDescription.h"

namespace {

// Takes the first entry with exactly this name and an integer value. An entry of the same name but
// another kind is passed over, so it ends in the same error as a missing one.
int IntegerProperty(const ObjectDescription& object, const std::string& name) {
  for (const PropertyEntry& entry : object.properties) {
    if (entry.name == name && entry.value.kind == Value::Kind::Integer) return entry.value.integer;
  }
  throw std::runtime_error("the window description gives no " + name);
}

}  // namespace

// Either fills every part of the layout or throws, so a caller never gets a layout with a part
// left at its zero default.
SkinLayout ReadSkinLayout(std::string_view descriptionText) {
  // The stored pictures' data are not needed for where things lie.
  const ObjectDescription window =
      ParseTextDescription(descriptionText, [](const std::string&) { return std::string(); });
  SkinLayout layout;
  layout.width = IntegerProperty(window, "ClientWidth");
  layout.height = IntegerProperty(window, "ClientHeight");
  // A colour of the description is 0x00BBGGRR.
  const int colour = IntegerProperty(window, "TransparentColorValue");
  // For example, 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF.
  layout.keyColour =
      Rgb{static_cast<std::uint8_t>(colour & 0xFF), static_cast<std::uint8_t>(colour >> 8 & 0xFF),
          static_cast<std::uint8_t>(colour >> 16 & 0xFF)};
  std::map<std::string, PixelRect> rects;
  for (const ObjectBounds& bounds : ChildBounds(window)) {
    const PixelRect rect{bounds.left, bounds.top, bounds.width, bounds.height};
    // Every component is kept by name, keys included, for the lookups after the loop; a repeated
    // name keeps its last rectangle.
    rects[bounds.name] = rect;
    if (const std::optional<Key> key = KeyOfComponent(bounds.name)) {
      layout.keys.push_back(KeyPlace{*key, rect});
    }
  }
  if (layout.keys.size() != KeyCount) {
    throw std::runtime_error("the window description lacks some of the 19 keys");
  }
  // Uses find because operator[] would quietly add an empty rectangle at 0, 0 for a missing
  // component.
  auto component = [&](const std::string& name) {
    const auto found = rects.find(name);
    if (found == rects.end()) throw std::runtime_error("the window description has no " + name);
    return found->second;
  };
  layout.minimiseButton = component("PkMini");
  layout.closeButton = component("PkX");
  layout.logo = component("ImgLogo");
  return layout;
}
