// The entry steps: initialise the application object, set its title, create the main window,
// run the message loop.
#include "app/Program.h"

#include <exception>

#include "app/Zyrafkowo.h"
#include "calc/FloatEnvironment.h"

TProgram::TProgram(TPlatform& platform) : application_(platform) {
  SetArithmeticEnvironment();
  application_.Initialize();
  application_.Title = "Liczmanek";
  application_.RestoreFloatingPoint = SetArithmeticEnvironment;
  try {
    application_.CreateForm(Zyrafkowo);
    created_ = true;
  } catch (const std::exception& error) {
    // Without its window the program cannot go on.
    application_.HandleException(error);
  }
}

// The window goes with the application object.
TProgram::~TProgram() { Zyrafkowo = nullptr; }

int TProgram::Run() { return created_ ? application_.Run() : 1; }

int RunProgram(TPlatform& platform) {
  TProgram program(platform);
  return program.Run();
}
