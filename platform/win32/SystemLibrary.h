// Loading the system's DLLs from the system folder alone, never from the program's own folder,
// where anyone may have left a file of the same name (a Downloads folder, say).
#pragma once

#include <windows.h>

// From now on, DLLs that the process loads by name come from the system folder only; where the
// system cannot restrict the search, LoadSystemLibrary still does it for our own loads.
void RestrictLibrarySearch();

// The system folder's DLL `name`, or null.
HMODULE LoadSystemLibrary(const char* name);
