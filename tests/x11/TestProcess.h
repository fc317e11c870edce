// Programs that a test starts: run to their end, or kept running and stopped by their id.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// Runs the program (looked up on PATH) with its output and errors thrown away; its exit status, or
// -1 when it could not start or was killed.
int RunProgram(const std::vector<std::string>& arguments);

// A program running beside the test in the test's environment (its output thrown away), stopped
// (SIGTERM, then SIGKILL after 2 s) and waited for when the holder goes.
class TRunningProgram {
 public:
  explicit TRunningProgram(const std::vector<std::string>& arguments);
  ~TRunningProgram();
  TRunningProgram(const TRunningProgram&) = delete;
  TRunningProgram& operator=(const TRunningProgram&) = delete;
  // Sends the signal, then SIGKILL if the program is still there 2 s later.
  void Stop(int signal);

 private:
  pid_t pid_;
};
