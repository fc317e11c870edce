// The program's icon file, Liczmanek.ico, compiled into the program.
#pragma once

#include <string_view>

extern const std::string_view ProgramIconFile;
