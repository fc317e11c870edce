// e2e-driver: what only the Windows side can see, for the end-to-end tests.
//   window CLASS CAPTION   prints the window's rectangle (left top width height), or fails
//   errorbox CAPTION       prints the text of the message box with that caption, or fails
//   press-ok CAPTION       presses the OK button of that message box, or fails
//   iconic CLASS CAPTION   succeeds when that window is minimised
//   restore CLASS CAPTION  restores that window, as its taskbar button would
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// A message box is a dialog of class #32770; its text is the static control 0xFFFF.
HWND MessageBoxWindow(const char* caption) { return FindWindowA("#32770", caption); }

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
  std::fprintf(
      stderr,
      "usage: e2e-driver window|iconic|restore CLASS CAPTION | errorbox|press-ok CAPTION\n");
  return 2;
}
