// The components of the main window that are the calculator's keys.
#include "app/KeyComponents.h"

#include <array>

namespace {

// In the order of the keys.
constexpr std::array<std::string_view, KeyCount> Components = {
    "Pk0",     "Pk1",     "Pk2",    "Pk3",     "Pk4",    "Pk5",       "Pk6",
    "Pk7",     "Pk8",     "Pk9",    "PkK",     "PkUsun", "PkWyczysc", "PkMnoz",
    "PkDziel", "PkMinus", "PkPlus", "PkWynik", "PkZnak"};

}  // namespace

std::string_view ComponentOfKey(Key key) { return Components[static_cast<std::size_t>(key)]; }

std::optional<Key> KeyOfComponent(std::string_view component) {
  for (int key = 0; key < KeyCount; ++key) {
    if (Components[key] == component) return static_cast<Key>(key);
  }
  return std::nullopt;
}
