// The program's resources compiled into it, for shells that have no resources of their own in
// the program file (Windows has): the window description (TZYRAFKOWO) and, but in the web page's
// module, the pictures for twice the density apart from it (GRAFIKA2X), made at build time.
#pragma once

#include <string>

// The resource of that name as raw bytes; empty when there is none.
std::string EmbeddedResource(const std::string& name);
