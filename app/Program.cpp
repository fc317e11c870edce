// The entry steps: initialise the application object, set its title, create the main window,
// run the message loop.
#include "app/Program.h"

#include <exception>

#include "app/Zyrafkowo.h"
#include "calc/FloatEnvironment.h"
#include "ui/Application.h"

int RunProgram(TPlatform& platform) {
  SetArithmeticEnvironment();
  TApplication application(platform);
  application.Initialize();
  application.Title = "Liczmanek";
  application.RestoreFloatingPoint = SetArithmeticEnvironment;
  int exitCode = 1;
  try {
    application.CreateForm(Zyrafkowo);
    exitCode = application.Run();
  } catch (const std::exception& error) {
    application.HandleException(error);
  }
  // The window goes with the application object.
  Zyrafkowo = nullptr;
  return exitCode;
}
