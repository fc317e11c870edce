// Where a window description puts its components: the rectangles that the properties Left, Top,
// Width and Height of each child give, so that tools and tests read a layout from the one place
// it lives.
#pragma once

#include <string>
#include <vector>

#include "core/Description.h"

struct ObjectBounds {
  std::string name;
  int left = 0;  // in pixels, in the parent's client area
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const ObjectBounds&, const ObjectBounds&) = default;
};

// The direct children's rectangles, in creation order; a property left out counts as 0.
std::vector<ObjectBounds> ChildBounds(const ObjectDescription& description);
