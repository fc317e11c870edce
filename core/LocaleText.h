// The system's locale-aware comparison of two 8-bit texts, ignoring letter case: a platform
// service. On Windows it is the system's own (platform/win32/LocaleText_win.cpp); elsewhere it
// folds the letters of the Central European code page (1250) in which the program's texts are
// written (LocaleText_portable.cpp). core/CMakeLists.txt chooses one for each build.
#pragma once

#include <string_view>

bool LocaleSameText(std::string_view a, std::string_view b);
