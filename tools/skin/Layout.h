// Where the window's parts lie on the skin, in pixels from its top left corner, and what each key
// shows.
#pragma once

#include <string_view>
#include <vector>

#include "calc/Keys.h"
#include "tools/skin/Picture.h"

struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// A key of the calculator, which says what it shows and so which colour it has, and where it lies.
struct KeyPlace {
  Key key;
  PixelRect rect;
};

// Where the window's parts lie, as the window description places its components: the skin draws
// each part under the component that takes its clicks.
struct SkinLayout {
  int width = 0;  // the window's client area, in pixels
  int height = 0;
  Rgb keyColour;               // cut out of the window: the description's TransparentColorValue
  std::vector<KeyPlace> keys;  // in the description's order
  PixelRect minimiseButton;
  PixelRect closeButton;
  PixelRect logo;  // the web address's hotspot
};

// Reads the layout from the window description's text; raises std::runtime_error when a part the
// skin draws has no component there, or for a text that is not a description.
SkinLayout ReadSkinLayout(std::string_view descriptionText);

inline constexpr int kIconSize = 48;
