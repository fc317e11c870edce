// The program entry: the application object, its title, the main window, the message loop.
#include <windows.h>

#include <exception>

#include "app/Zyrafkowo.h"
#include "calc/FloatEnvironment.h"
#include "ui/Application.h"
#include "ui/win32/SystemLibrary.h"
#include "ui/win32/Win32Platform.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // Before anything loads a DLL by name.
  RestrictLibrarySearch();
  SetArithmeticEnvironment();
  TWin32Platform platform;
  TApplication application(platform);
  application.Initialize();
  application.MainFormOnTaskbar = true;
  application.Title = "Liczmanek";
  application.RestoreFloatingPoint = SetArithmeticEnvironment;
  try {
    application.CreateForm(Zyrafkowo);
  } catch (const std::exception& error) {
    // Without its window the program cannot go on.
    application.HandleException(error);
    return 1;
  }
  return application.Run();
}
