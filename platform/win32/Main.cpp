// The program entry on Windows: the shell's platform, and the program's own entry steps.
#include <windows.h>

#include "app/Program.h"
#include "platform/win32/Win32Platform.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  TWin32Platform platform;
  return RunProgram(platform);
}
