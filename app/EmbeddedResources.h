// The program's resources compiled into it, for shells that have no resources of their own in
// the program file (Windows has): the window description (TZYRAFKOWO) and, but in the web page's
// module, the pictures for twice the density apart from it (GRAFIKA2X), made at build time.
#pragma once

#include <string>
#include <string_view>

// The resource of that name as raw bytes, the program's own, not copied; empty when there is none.
std::string_view EmbeddedResource(const std::string& name);
