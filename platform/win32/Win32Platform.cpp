// The system's services on Windows.
#include "platform/win32/Win32Platform.h"

#include <windows.h>

#include "platform/win32/SystemFunction.h"
#include "platform/win32/SystemLibrary.h"
#include "platform/win32/Win32Window.h"

void TWin32Platform::Initialize() { RestrictLibrarySearch(); }

std::unique_ptr<TNativeWindow> TWin32Platform::CreateNativeWindow(const std::string& className,
                                                                  const std::string& caption,
                                                                  TWindowEvents& events) {
  auto window = std::make_unique<TWin32Window>(className, caption, events);
  boxOwner_ = window->Handle();
  return window;
}

TRect TWin32Platform::PrimaryScreen() const {
  return TRect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

TRect TWin32Platform::VirtualDesktop() const {
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  return TRect{left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN),
               top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

void TWin32Platform::ShowErrorBox(const std::string& caption, const std::string& text) {
  // Owned by the program's window even where a screen reader pressed the key while another
  // program was active: the box disables its owner, which takes no press until OK.
  HWND owner = GetActiveWindow();
  if (owner == nullptr && IsWindow(boxOwner_)) owner = boxOwner_;
  MessageBoxA(owner, text.c_str(), caption.c_str(), MB_ICONSTOP | MB_OK);
}

// The shell and what it loads weigh more than the whole program, and only the web link needs
// them: they are loaded on its first click, not at start.
void TWin32Platform::OpenAddress(const std::string& address) {
  using ShellExecute = HINSTANCE(WINAPI*)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);
  static const auto execute =
      SystemFunction<ShellExecute>(LoadSystemLibrary("shell32.dll"), "ShellExecuteA");
  if (execute != nullptr) execute(nullptr, "open", address.c_str(), "", "", SW_SHOW);
}

std::string_view TWin32Platform::Resource(const std::string& name) {
  HRSRC resource = FindResourceA(nullptr, name.c_str(), MAKEINTRESOURCEA(10));
  if (resource == nullptr) return {};
  HGLOBAL loaded = LoadResource(nullptr, resource);
  // A loaded resource stays mapped with the program file.
  const auto* bytes = static_cast<const char*>(LockResource(loaded));
  return std::string_view(bytes, SizeofResource(nullptr, resource));
}

int TWin32Platform::Run() {
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}

void TWin32Platform::Quit(int exitCode) { PostQuitMessage(exitCode); }
