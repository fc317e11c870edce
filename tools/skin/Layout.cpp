// The skin's layout, read from the components of the window description.
#include "tools/skin/Layout.h"

#include <map>
#include <stdexcept>
#include <string>

#include "core/DescriptionBounds.h"
#include "core/TextDescription.h"

namespace {

// What each key component shows.
const std::map<std::string, KeySymbol>& KeySymbols() {
  static const std::map<std::string, KeySymbol> symbols{
      {"Pk0", KeySymbol::Digit0},      {"Pk1", KeySymbol::Digit1},
      {"Pk2", KeySymbol::Digit2},      {"Pk3", KeySymbol::Digit3},
      {"Pk4", KeySymbol::Digit4},      {"Pk5", KeySymbol::Digit5},
      {"Pk6", KeySymbol::Digit6},      {"Pk7", KeySymbol::Digit7},
      {"Pk8", KeySymbol::Digit8},      {"Pk9", KeySymbol::Digit9},
      {"PkK", KeySymbol::Comma},       {"PkPlus", KeySymbol::Plus},
      {"PkMinus", KeySymbol::Minus},   {"PkMnoz", KeySymbol::Times},
      {"PkDziel", KeySymbol::Divide},  {"PkUsun", KeySymbol::Backspace},
      {"PkWyczysc", KeySymbol::Clear}, {"PkWynik", KeySymbol::Equals},
      {"PkZnak", KeySymbol::Sign},
  };
  return symbols;
}

int IntegerProperty(const ObjectDescription& object, const std::string& name) {
  for (const PropertyEntry& entry : object.properties) {
    if (entry.name == name && entry.value.kind == Value::Kind::Integer) return entry.value.integer;
  }
  throw std::runtime_error("the window description gives no " + name);
}

}  // namespace

SkinLayout ReadSkinLayout(std::string_view descriptionText) {
  // The stored pictures' data are not needed for where things lie.
  const ObjectDescription window =
      ParseTextDescription(descriptionText, [](const std::string&) { return std::string(); });
  SkinLayout layout;
  layout.width = IntegerProperty(window, "ClientWidth");
  layout.height = IntegerProperty(window, "ClientHeight");
  std::map<std::string, PixelRect> rects;
  for (const ObjectBounds& bounds : ChildBounds(window)) {
    const PixelRect rect{bounds.Left, bounds.Top, bounds.Width, bounds.Height};
    rects[bounds.Name] = rect;
    const auto symbol = KeySymbols().find(bounds.Name);
    if (symbol != KeySymbols().end()) layout.keys.push_back(KeyPlace{symbol->second, rect});
  }
  if (layout.keys.size() != KeySymbols().size()) {
    throw std::runtime_error("the window description lacks some of the 19 keys");
  }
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
