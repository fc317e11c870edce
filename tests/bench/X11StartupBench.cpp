// x11-startup-bench RUNS PROGRAM [PROGRAM ...]: times programs on the X display from their start to
// their first finished window, and reads their peak resident memory a quarter of a second later,
// in alternating runs.
// Each program is first run once, untimed, to learn its finished window from the screen; a timed
// run ends when the screen shows exactly that again: the pixels of the top-level window that it
// maps, with whatever windows of its own lie inside (a toolkit's widgets), read from the root.
// Each window is closed as a window manager closes it (WM_DELETE_WINDOW), and must end with exit
// code 0. The quarter second takes in what a program does once its window shows (the X11 program
// loads its plug-in for screen readers then, when one is on). Prints, per timed run, one line: the
// program's number (from 0), the milliseconds, the peak resident memory in bytes.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct TShown {
  Window window = 0;
  XWindowAttributes place{};
};

// The screen's pixels where the window is.
std::vector<unsigned long> Pixels(Display* display, const XWindowAttributes& place) {
  XImage* image = XGetImage(display, DefaultRootWindow(display), place.x, place.y,
                            static_cast<unsigned>(place.width), static_cast<unsigned>(place.height),
                            AllPlanes, ZPixmap);
  std::vector<unsigned long> pixels;
  if (image == nullptr) return pixels;
  for (int y = 0; y < place.height; ++y) {
    for (int x = 0; x < place.width; ++x) pixels.push_back(XGetPixel(image, x, y));
  }
  XDestroyImage(image);
  return pixels;
}

// The top-level window that the program maps.
TShown WaitForWindow(Display* display) {
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != MapNotify) continue;
    TShown shown;
    shown.window = event.xmap.window;
    XGetWindowAttributes(display, shown.window, &shown.place);
    return shown;
  }
}

long PeakResidentBytes(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6) * 1024;
  }
  return 0;
}

bool Close(Display* display, Window window, pid_t process) {
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = window;
  message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  message.xclient.format = 32;
  message.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  message.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &message);
  XFlush(display);
  int status = 0;
  waitpid(process, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

pid_t Start(const char* program) {
  std::string path = program;
  char* arguments[] = {path.data(), nullptr};
  pid_t process = 0;
  if (posix_spawn(&process, program, nullptr, nullptr, arguments, environ) != 0) return 0;
  return process;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || std::atoi(argv[1]) < 1) {
    std::fprintf(stderr, "usage: x11-startup-bench RUNS PROGRAM [PROGRAM ...]\n");
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "x11-startup-bench: cannot open the X display\n");
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  std::vector<std::vector<unsigned long>> finished;
  for (int program = 2; program < argc; ++program) {
    const pid_t process = Start(argv[program]);
    if (process == 0) return 1;
    const TShown shown = WaitForWindow(display);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    finished.push_back(Pixels(display, shown.place));
    if (!Close(display, shown.window, process)) return 1;
  }
  for (int run = 0; run < runs; ++run) {
    for (int program = 2; program < argc; ++program) {
      const Clock::time_point start = Clock::now();
      const pid_t process = Start(argv[program]);
      if (process == 0) return 1;
      const TShown shown = WaitForWindow(display);
      while (Pixels(display, shown.place) != finished[program - 2]) {
      }
      const double milliseconds =
          std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
      const long peak = PeakResidentBytes(process);
      if (!Close(display, shown.window, process)) {
        std::fprintf(stderr, "x11-startup-bench: %s did not end with exit code 0\n", argv[program]);
        return 1;
      }
      std::printf("%d %.3f %ld\n", program - 2, milliseconds, peak);
      std::fflush(stdout);
    }
  }
  XCloseDisplay(display);
  return 0;
}
