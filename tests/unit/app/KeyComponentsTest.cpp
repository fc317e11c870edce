// Which component of the main window is each key: one each, all different, and no other.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/KeyComponents.h"

namespace {

TEST(KeyComponents, EachKeyHasAComponentOfItsOwn) {
  std::set<std::string_view> components;
  for (int k = 0; k < KeyCount; ++k) {
    const Key key = static_cast<Key>(k);
    EXPECT_EQ(KeyOfComponent(ComponentOfKey(key)), key) << ComponentOfKey(key);
    components.insert(ComponentOfKey(key));
  }
  EXPECT_EQ(components.size(), static_cast<std::size_t>(KeyCount));
  EXPECT_EQ(ComponentOfKey(Key::Digit7), "Pk7");
  EXPECT_EQ(ComponentOfKey(Key::Comma), "PkK");
  EXPECT_EQ(ComponentOfKey(Key::Sign), "PkZnak");
  for (const char* other : {"Calc", "PkX", "PkMini", "Tlo", "pk7", ""}) {
    EXPECT_EQ(KeyOfComponent(other), std::nullopt) << other;
  }
}

}  // namespace
