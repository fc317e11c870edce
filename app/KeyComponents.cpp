// The components that are the calculator's keys, and the names a screen reader says for them.
#include "app/KeyComponents.h"

#include <array>

namespace {

struct KeyComponent {
  std::string_view Component;
  // What the key does, in the words a child hears from a screen reader.
  std::string_view Name;
};

// In the order of the keys.
constexpr std::array<KeyComponent, KeyCount> Components = {{
    {"Pk0", "0"},
    {"Pk1", "1"},
    {"Pk2", "2"},
    {"Pk3", "3"},
    {"Pk4", "4"},
    {"Pk5", "5"},
    {"Pk6", "6"},
    {"Pk7", "7"},
    {"Pk8", "8"},
    {"Pk9", "9"},
    {"PkK", "przecinek"},
    {"PkUsun", "cofnij"},
    {"PkWyczysc", "wyczyść"},
    {"PkMnoz", "razy"},
    {"PkDziel", "podzielić"},
    {"PkMinus", "minus"},
    {"PkPlus", "plus"},
    {"PkWynik", "równa się"},
    {"PkZnak", "zmiana znaku"},
}};

}  // namespace

std::string_view ComponentOfKey(Key key) {
  return Components[static_cast<std::size_t>(key)].Component;
}

std::string_view NameOfKey(Key key) { return Components[static_cast<std::size_t>(key)].Name; }

std::optional<Key> KeyOfComponent(std::string_view component) {
  for (int key = 0; key < KeyCount; ++key) {
    if (Components[key].Component == component) return static_cast<Key>(key);
  }
  return std::nullopt;
}
