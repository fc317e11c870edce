// The web page's icons: the program icon drawn at the sizes that a web app's manifest names.
#pragma once

#include <filesystem>

// Writes icon-192.png and icon-512.png into the folder.
void WriteWebIcons(const std::filesystem::path& folder);
