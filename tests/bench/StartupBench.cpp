// startup-bench: times Windows programs from process start to their first fully painted window,
// and reads their peak working set then, in alternating runs under one Wine server.
//   startup-bench RUNS COMMAND CLASS [COMMAND CLASS ...]
// COMMAND is a program's whole command line; CLASS, the class of its window.
// Each program is first started once, untimed, to learn its finished window from the screen;
// each timed run then ends when the screen shows that window again. Prints, per timed run, one
// line: the program's number (from 0), the milliseconds, the peak working set in bytes.
// The pointer must stay off the windows, so that nothing lights up under it. Wine takes its place
// from the X server, whatever SetCursorPos says, so the caller puts the X pointer aside.
#include <windows.h>
// psapi.h needs the types of windows.h.
#include <psapi.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr DWORD QuietMilliseconds = 300;

struct Program {
  std::string command;
  std::string windowClass;
  RECT area{};
  std::vector<std::uint32_t> finished;  // the window's pixels on the screen once painted
};

// The pixels that the screen shows in `area`, as 0xRRGGBB.
std::vector<std::uint32_t> ScreenPixels(const RECT& area) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  GdiFlush();
  const auto* first = static_cast<const std::uint32_t*>(bits);
  std::vector<std::uint32_t> pixels(first, first + std::size_t(width) * height);
  for (std::uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return double(to.QuadPart - from.QuadPart) * 1000.0 / double(frequency.QuadPart);
}

class Run {
 public:
  explicit Run(const Program& program) : program_(program) {
    QueryPerformanceCounter(&start_);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    std::string command = program.command;
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process_)) {
      throw std::runtime_error("cannot start " + program.command);
    }
  }
  ~Run() {
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }

  // The program's visible window, once it has one; waits up to 30 s.
  HWND Window() {
    const ULONGLONG deadline = GetTickCount64() + 30000;
    while (GetTickCount64() < deadline) {
      HWND window = FindWindowA(program_.windowClass.c_str(), nullptr);
      DWORD owner = 0;
      if (window != nullptr) GetWindowThreadProcessId(window, &owner);
      if (owner == process_.dwProcessId && IsWindowVisible(window)) return window;
      Sleep(1);
    }
    throw std::runtime_error(program_.command + " showed no window of class " +
                             program_.windowClass);
  }

  // Milliseconds from the start until the screen shows the finished window; waits up to 30 s.
  double UntilFinished() {
    Window();
    const ULONGLONG deadline = GetTickCount64() + 30000;
    while (GetTickCount64() < deadline) {
      if (ScreenPixels(program_.area) == program_.finished) {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        return Milliseconds(start_, now);
      }
      Sleep(1);
    }
    throw std::runtime_error(program_.command + " never showed its finished window");
  }

  // Waits, up to 5 s, until the program waits for input.
  void WaitUntilIdle() { WaitForInputIdle(process_.hProcess, 5000); }

  // The peak working set so far, once the program waits for input.
  std::size_t PeakWorkingSet() {
    WaitUntilIdle();
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(process_.hProcess, &counters, sizeof counters)) {
      throw std::runtime_error("cannot read the working set of " + program_.command);
    }
    return counters.PeakWorkingSetSize;
  }

  // Closes the window as the system would; the program must end with exit code 0.
  void Close(HWND window) {
    PostMessageA(window, WM_CLOSE, 0, 0);
    DWORD exitCode = 1;
    if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0 ||
        !GetExitCodeProcess(process_.hProcess, &exitCode) || exitCode != 0) {
      throw std::runtime_error(program_.command + " did not end with exit code 0 when closed");
    }
  }

 private:
  const Program& program_;
  LARGE_INTEGER start_{};
  PROCESS_INFORMATION process_{};
};

// Starts the program once and keeps what its window looks like when it has stopped changing.
void LearnFinishedWindow(Program& program) {
  Run run(program);
  HWND window = run.Window();
  run.WaitUntilIdle();
  GetWindowRect(window, &program.area);
  std::vector<std::uint32_t> previous;
  for (int attempt = 0; attempt < 50; ++attempt) {
    Sleep(100);
    std::vector<std::uint32_t> pixels = ScreenPixels(program.area);
    if (pixels == previous) break;
    previous = std::move(pixels);
  }
  program.finished = std::move(previous);
  run.Close(window);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || argc % 2 != 0) {
    std::fprintf(stderr, "usage: startup-bench RUNS COMMAND CLASS [COMMAND CLASS ...]\n");
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  std::vector<Program> programs;
  for (int i = 2; i < argc; i += 2) programs.push_back(Program{argv[i], argv[i + 1]});
  try {
    for (Program& program : programs) LearnFinishedWindow(program);
    for (int i = 0; i < runs; ++i) {
      // Each round starts with the next program, so that none always follows the same one.
      for (std::size_t k = 0; k < programs.size(); ++k) {
        const std::size_t p = (k + i) % programs.size();
        Run run(programs[p]);
        const double milliseconds = run.UntilFinished();
        const std::size_t peak = run.PeakWorkingSet();
        run.Close(run.Window());
        std::printf("%zu %.2f %zu\n", p, milliseconds, peak);
        std::fflush(stdout);
        // The system finishes tearing the last program down after its exit; the next run should
        // not pay for that.
        Sleep(QuietMilliseconds);
      }
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "startup-bench: %s\n", error.what());
    return 1;
  }
  return 0;
}
