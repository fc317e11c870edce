// Both ways of loading from the system folder: the search flag where the system has it (Windows 8,
// or 7 with its update KB2533623), the folder's full path where it does not.
#include "platform/win32/SystemLibrary.h"

#include <string>

#include "platform/win32/SystemFunction.h"

namespace {

// LOAD_LIBRARY_SEARCH_SYSTEM32: the system folder and nothing else.
constexpr DWORD SearchSystemFolder = 0x00000800;

HMODULE Kernel() { return GetModuleHandleA("kernel32.dll"); }

// The search flags are understood exactly where AddDllDirectory exists.
bool SystemFolderSearch() {
  static const bool available = GetProcAddress(Kernel(), "AddDllDirectory") != nullptr;
  return available;
}

}  // namespace

void RestrictLibrarySearch() {
  using SetDefaultDllDirectories = BOOL(WINAPI*)(DWORD);
  const auto set = SystemFunction<SetDefaultDllDirectories>(Kernel(), "SetDefaultDllDirectories");
  if (set != nullptr) set(SearchSystemFolder);
}

HMODULE LoadSystemLibrary(const char* name) {
  if (SystemFolderSearch()) return LoadLibraryExA(name, nullptr, SearchSystemFolder);
  char folder[MAX_PATH];
  const UINT length = GetSystemDirectoryA(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  return LoadLibraryA((std::string(folder, length) + "\\" + name).c_str());
}
