// e2e-driver: what only the Windows side can see, for the end-to-end tests.
//   window CLASS CAPTION       prints the window's rectangle (left top width height), or fails
//   errorbox CAPTION           prints the text of the message box with that caption, or fails
//   press-ok CAPTION           presses the OK button of that message box, or fails
//   iconic CLASS CAPTION       succeeds when that window is minimised
//   restore CLASS CAPTION      restores that window, as its taskbar button would
//   module CLASS CAPTION DLL   prints the full path of the DLL loaded in that window's process
//   running EXE                succeeds while a process of that file name runs
//   resources CLASS CAPTION    prints what that window's process holds: working set in KB,
//                              handles, GDI objects, USER objects
//   fit FONT HEIGHT WIDTH TEXT prints how many characters of TEXT, from its start, fit WIDTH
//                              pixels in that bold font of HEIGHT-pixel characters
//   density CLASS CAPTION      prints the density of that window as the system gives it: its
//                              dots per inch from GetDpiForWindow, its awareness (unaware, system,
//                              per-monitor, per-monitor-v2), and the screen's dots per inch;
//                              "none" for what this system lacks
#include <windows.h>
// After windows.h, whose types they use.
#include <psapi.h>
#include <tlhelp32.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A message box is a dialog of class #32770; its text is the static control 0xFFFF.
HWND MessageBoxWindow(const char* caption) { return FindWindowA("#32770", caption); }

// The process that owns the window, opened to read its modules; null when there is none.
HANDLE WindowProcess(HWND window) {
  DWORD id = 0;
  GetWindowThreadProcessId(window, &id);
  return id == 0 ? nullptr : OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id);
}

// Prints the path of the process's module named `name` (any letter case); fails without one.
int PrintModulePath(HANDLE process, const char* name) {
  HMODULE modules[1024];
  DWORD bytes = 0;
  if (!EnumProcessModules(process, modules, sizeof modules, &bytes)) return 1;
  for (DWORD i = 0; i < bytes / sizeof modules[0]; ++i) {
    char base[MAX_PATH] = {};
    char path[MAX_PATH] = {};
    if (GetModuleBaseNameA(process, modules[i], base, MAX_PATH) == 0) continue;
    if (lstrcmpiA(base, name) != 0) continue;
    GetModuleFileNameExA(process, modules[i], path, MAX_PATH);
    std::printf("%s\n", path);
    return 0;
  }
  return 1;
}

int PrintResources(HANDLE process) {
  PROCESS_MEMORY_COUNTERS memory{};
  memory.cb = sizeof memory;
  DWORD handles = 0;
  if (!GetProcessMemoryInfo(process, &memory, sizeof memory) ||
      !GetProcessHandleCount(process, &handles))
    return 1;
  std::printf("%lu %lu %lu %lu\n", static_cast<unsigned long>(memory.WorkingSetSize / 1024),
              handles, GetGuiResources(process, GR_GDIOBJECTS),
              GetGuiResources(process, GR_USEROBJECTS));
  return 0;
}

bool ProcessRunning(const char* file) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return false;
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  bool found = false;
  for (BOOL more = Process32First(snapshot, &entry); more && !found;
       more = Process32Next(snapshot, &entry)) {
    found = lstrcmpiA(entry.szExeFile, file) == 0;
  }
  CloseHandle(snapshot);
  return found;
}

int FittingCharacters(const char* face, int height, int width, const std::string& text) {
  HDC dc = CreateCompatibleDC(nullptr);
  HFONT font =
      CreateFontA(-height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
  HGDIOBJ previous = SelectObject(dc, font);
  int fitting = 0;
  SIZE size{};
  GetTextExtentExPointA(dc, text.c_str(), static_cast<int>(text.size()), width, &fitting, nullptr,
                        &size);
  SelectObject(dc, previous);
  DeleteObject(font);
  DeleteDC(dc);
  return fitting;
}

// The user32 functions of the density, which older systems lack: looked up, not linked.
template <typename F>
F User32Function(const char* name) {
  return reinterpret_cast<F>(
      reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleA("user32.dll"), name)));
}

int PrintDensity(HWND window) {
  using DpiForWindow = UINT(WINAPI*)(HWND);
  using WindowContext = DPI_AWARENESS_CONTEXT(WINAPI*)(HWND);
  using ContextAwareness = DPI_AWARENESS(WINAPI*)(DPI_AWARENESS_CONTEXT);
  using SameContexts = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT, DPI_AWARENESS_CONTEXT);
  const auto dpi = User32Function<DpiForWindow>("GetDpiForWindow");
  const auto context = User32Function<WindowContext>("GetWindowDpiAwarenessContext");
  const auto awareness = User32Function<ContextAwareness>("GetAwarenessFromDpiAwarenessContext");
  const auto same = User32Function<SameContexts>("AreDpiAwarenessContextsEqual");
  const std::string windowDpi = dpi != nullptr ? std::to_string(dpi(window)) : "none";
  std::string aware = "none";
  if (context != nullptr && awareness != nullptr && same != nullptr) {
    const DPI_AWARENESS_CONTEXT of = context(window);
    static const char* const names[] = {"unaware", "system", "per-monitor"};
    const int level = awareness(of);
    aware = level < 0 || level > 2 ? "invalid" : names[level];
    if (same(of, DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2)) aware = "per-monitor-v2";
  }
  HDC screen = GetDC(nullptr);
  const int screenDpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  std::printf("%s %s %d\n", windowDpi.c_str(), aware.c_str(), screenDpi);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "window" && argc == 4) {
    HWND window = FindWindowA(argv[2], argv[3]);
    if (window == nullptr) return 1;
    RECT area{};
    GetWindowRect(window, &area);
    std::printf("%ld %ld %ld %ld\n", area.left, area.top, area.right - area.left,
                area.bottom - area.top);
    return 0;
  }
  if (command == "errorbox" && argc == 3) {
    HWND box = MessageBoxWindow(argv[2]);
    if (box == nullptr) return 1;
    char text[1024] = {};
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    std::printf("%s\n", text);
    return 0;
  }
  if (command == "press-ok" && argc == 3) {
    HWND box = MessageBoxWindow(argv[2]);
    if (box == nullptr) return 1;
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    return 0;
  }
  if ((command == "iconic" || command == "restore") && argc == 4) {
    HWND window = FindWindowA(argv[2], argv[3]);
    if (window == nullptr) return 1;
    if (command == "iconic") return IsIconic(window) ? 0 : 1;
    ShowWindow(window, SW_RESTORE);
    return 0;
  }
  if ((command == "module" && argc == 5) || (command == "resources" && argc == 4)) {
    HWND window = FindWindowA(argv[2], argv[3]);
    HANDLE process = window == nullptr ? nullptr : WindowProcess(window);
    if (process == nullptr) return 1;
    const int status =
        command == "module" ? PrintModulePath(process, argv[4]) : PrintResources(process);
    CloseHandle(process);
    return status;
  }
  if (command == "density" && argc == 4) {
    HWND window = FindWindowA(argv[2], argv[3]);
    return window == nullptr ? 1 : PrintDensity(window);
  }
  if (command == "running" && argc == 3) return ProcessRunning(argv[2]) ? 0 : 1;
  if (command == "fit" && argc == 6) {
    std::printf("%d\n",
                FittingCharacters(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), argv[5]));
    return 0;
  }
  std::fprintf(stderr,
               "usage: e2e-driver window|iconic|restore CLASS CAPTION | errorbox|press-ok CAPTION"
               " | module CLASS CAPTION DLL | resources CLASS CAPTION | running EXE"
               " | fit FONT HEIGHT WIDTH TEXT | density CLASS CAPTION\n");
  return 2;
}
