// The wait loop: a steady clock's deadline, a tenth of a second between tries.
#include "tests/window-driver/Deadline.h"

#include <chrono>
#include <iostream>
#include <thread>

bool WaitFor(const std::string& what, const std::function<bool(std::string& seen)>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(WaitSeconds);
  std::string seen;
  while (true) {
    seen.clear();
    if (condition(seen)) return true;
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  std::cout << "waited " << WaitSeconds << " s for " << what
            << "; last seen: " << (seen.empty() ? "that it did not hold" : seen) << '\n';
  return false;
}
