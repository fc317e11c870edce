// The calculator's keys on the main window: the component of the window description that is each
// key. The one table of them: the shells that press keys, the skin tool that draws them, formc's
// layout and the tests read it here.
#pragma once

#include <optional>
#include <string_view>

#include "calc/Keys.h"

std::string_view ComponentOfKey(Key key);
// What a screen reader calls the key: what it does, in Polish, in UTF-8.
std::string_view NameOfKey(Key key);
// The key that a component is; nothing for a component that is no key.
std::optional<Key> KeyOfComponent(std::string_view component);
