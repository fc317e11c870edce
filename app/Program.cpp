// The entry steps: initialise the application object, set its title, create the main window,
// run the message loop.
#include "app/Program.h"

#include <exception>

#include "app/Zyrafkowo.h"
#include "calc/FloatEnvironment.h"

TProgram::TProgram(TPlatform& platform) : application_(platform) {
  // Each program starts from fresh state, as in a new process: a shell may run one after another.
  CalculatorData = CalculatorState{};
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

// The window goes with the application object; the globals that name the program's state are
// cleared with it.
TProgram::~TProgram() {
  Zyrafkowo = nullptr;
  CalculatorData = CalculatorState{};
}

int TProgram::Run() { return created_ ? application_.Run() : 1; }

int RunProgram(TPlatform& platform) {
  TProgram program(platform);
  return program.Run();
}
