// The program's icon as the window manager takes it (_NET_WM_ICON), read from a Windows icon file.
#pragma once

#include <string_view>
#include <vector>

// Each picture of an icon file (uncompressed, 24 or 32 bits per pixel), in the file's order, as
// _NET_WM_ICON lists them: the width, the height, then the pixels as 0xAARRGGBB, rows from the
// top; transparent where the icon's mask is set, opaque elsewhere. Raises EInvalidGraphic, saying
// what is wrong, for a file that is not such an icon.
std::vector<unsigned long> WindowManagerIcon(std::string_view iconFile);
