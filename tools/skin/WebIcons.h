// The program icon as PNG files: at the sizes that a web app's manifest names, 192 and 512, and at
// 48, the size that the Linux desktop's icon theme asks of every program at least.
#pragma once

#include <filesystem>

// Writes icon-48.png, icon-192.png and icon-512.png into the folder.
void WriteWebIcons(const std::filesystem::path& folder);
