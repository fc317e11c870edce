// The calculator's keys on the main window: the component of the window description that is each
// key. The one table of them: the window, the skin tool that draws them, formc's layout and the
// tests read it here. What a screen reader calls a key is the key's own, in calc/Keys.h.
#pragma once

#include <optional>
#include <string_view>

#include "calc/Keys.h"

std::string_view ComponentOfKey(Key key);
// The key that a component is; nothing for a component that is no key.
std::optional<Key> KeyOfComponent(std::string_view component);
