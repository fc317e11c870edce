// Waiting for a condition of the screen with a deadline that a loaded two-core machine meets,
// where Wine can take seconds to answer a move of the pointer.
#pragma once

#include <functional>
#include <string>

inline constexpr int WaitSeconds = 30;

// Tries the condition every tenth of a second until it holds or the deadline passes; the condition
// says what it saw in `seen`. At the deadline it prints, on standard output, what it waited for
// and the last of what it saw, and gives false.
bool WaitFor(const std::string& what, const std::function<bool(std::string& seen)>& condition);
