// The window's accessible parts as the headless shell writes them (--parts): each one's role, its
// rectangle in the window at the scale, and its name; and the parts that the driver's places name.
#pragma once

#include <string>
#include <vector>

#include "ui/Geometry.h"

struct TPart {
  std::string Role;
  TRect Rect;
  std::string Name;
};

std::vector<TPart> ReadParts(const std::string& file);
// The part of that name, or of the key of that token (7, +, BS), by the name that a screen reader
// hears for the key; the display is the one part of the role "text", named `display` whatever it
// shows, and the address the one of the role "link", also named `link`.
const TPart& PartNamed(const std::vector<TPart>& parts, const std::string& name);
