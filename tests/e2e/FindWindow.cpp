// find-window: the test driver's eye on the Windows side. Prints the window rectangle of the
// top-level window of the given class and caption, or fails with status 1 when there is none.
#include <windows.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: find-window CLASS CAPTION\n");
    return 2;
  }
  HWND window = FindWindowA(argv[1], argv[2]);
  if (window == nullptr) return 1;
  RECT area{};
  GetWindowRect(window, &area);
  std::printf("%ld %ld %ld %ld\n", area.left, area.top, area.right - area.left,
              area.bottom - area.top);
  return 0;
}
