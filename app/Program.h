// The program's entry steps, written once for every shell: the floating-point setting, the
// application object and its title, the main window, the message loop.
#pragma once

#include "ui/Application.h"
#include "ui/Platform.h"

// The program while it runs: made by the entry steps before the loop, ended with it. It owns the
// run: the globals that the program names (the main window, the calculator's state) are set when
// it makes the main window and cleared when it ends, and a new one starts from fresh state.
class TProgram {
 public:
  // Initialises the application object, sets its title and creates the main window. An error
  // there is shown in the error box, and the program has no main window.
  explicit TProgram(TPlatform& platform);
  ~TProgram();
  TProgram(const TProgram&) = delete;
  TProgram& operator=(const TProgram&) = delete;

  // Runs the message loop and gives the exit code: 1 when there is no main window. A shell that
  // cannot block returns at once and keeps the program alive for as long as its page lives.
  int Run();

 private:
  TApplication application_;
  bool created_ = false;
};

// The whole program on a shell whose message loop blocks until the program ends.
int RunProgram(TPlatform& platform);
