// Looking up a system function by name at run time, for functions that a system may lack.
#pragma once

#include <windows.h>

// The function `name` of `library` as type F, or nothing. GetProcAddress gives a generic function
// pointer; going through void (*)() says the cast to the real type is meant.
template <typename F>
F SystemFunction(HMODULE library, const char* name) {
  if (library == nullptr) return nullptr;
  return reinterpret_cast<F>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}
