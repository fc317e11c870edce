// The program's entry steps, written once for every shell: the floating-point setting, the
// application object and its title, the main window, the message loop.
#pragma once

#include "ui/Platform.h"

// Runs the program on the shell's platform; gives the exit code. Without its main window the
// program cannot go on: the error is shown, and the exit code is 1.
int RunProgram(TPlatform& platform);
