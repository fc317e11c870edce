// The native window: its class, its styles, the colour key, and its messages.
#include "platform/win32/Win32Window.h"

#include "core/CodePage1250.h"
#include "platform/win32/GdiCanvas.h"
#include "platform/win32/SystemFunction.h"
#include "ui/DensityChange.h"

namespace {

// The pointer's position in the client area, from a mouse message.
int X(LPARAM lParam) { return static_cast<short>(LOWORD(lParam)); }
int Y(LPARAM lParam) { return static_cast<short>(HIWORD(lParam)); }

// The system's move as by the caption bar: SC_MOVE with HTCAPTION in its low bits.
constexpr WPARAM MoveByCaption = 0xF012;

// A screen reader's press of a part, its index in wParam: handled after the reader's call returns.
constexpr UINT PressPartMessage = WM_APP + 1;

}  // namespace

int WindowDpi(HWND window) {
  // Looked up by name: older systems have one density for all screens, the screen context's.
  using GetDpiForWindow = UINT(WINAPI*)(HWND);
  static const auto forWindow =
      SystemFunction<GetDpiForWindow>(GetModuleHandleA("user32.dll"), "GetDpiForWindow");
  if (forWindow != nullptr && window != nullptr) {
    if (const UINT dpi = forWindow(window); dpi != 0) return static_cast<int>(dpi);
  }
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : LayoutDpi;
}

TWin32Window::TWin32Window(const std::string& className, const std::string& caption,
                           TWindowEvents& events)
    : events_(events) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = WindowProcedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconA(instance, "MAINICON");
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.lpszClassName = className.c_str();
  RegisterClassExA(&windowClass);
  handle_ = CreateWindowExA(WS_EX_LAYERED | WS_EX_APPWINDOW, className.c_str(), caption.c_str(),
                            WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance, this);
  accessibility_ = std::make_unique<TClientAccessibility>(handle_, events_, Utf8Of1250(caption),
                                                          PressPartMessage);
  events_.ScaleChanged(ScaleOfDpi(WindowDpi(handle_)));
}

TWin32Window::~TWin32Window() { Destroy(); }

LRESULT CALLBACK TWin32Window::WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
  }
  auto* self = reinterpret_cast<TWin32Window*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (self == nullptr || self->handle_ == nullptr)
    return DefWindowProcA(window, message, wParam, lParam);
  return self->Handle(message, wParam, lParam);
}

LRESULT TWin32Window::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_MOUSEMOVE:
      if (!trackingLeave_) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, handle_, 0};
        trackingLeave_ = TrackMouseEvent(&track) != FALSE;
      }
      events_.MouseMove(X(lParam), Y(lParam));
      return 0;
    case WM_MOUSELEAVE:
      trackingLeave_ = false;
      events_.MouseLeave();
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      events_.MouseDown(TMouseButton::mbLeft, X(lParam), Y(lParam), message == WM_LBUTTONDBLCLK);
      return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      events_.MouseDown(TMouseButton::mbRight, X(lParam), Y(lParam), message == WM_RBUTTONDBLCLK);
      return 0;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      events_.MouseDown(TMouseButton::mbMiddle, X(lParam), Y(lParam), message == WM_MBUTTONDBLCLK);
      return 0;
    case WM_LBUTTONUP:
      events_.MouseUp(TMouseButton::mbLeft, X(lParam), Y(lParam));
      return 0;
    case WM_RBUTTONUP:
      events_.MouseUp(TMouseButton::mbRight, X(lParam), Y(lParam));
      return 0;
    case WM_MBUTTONUP:
      events_.MouseUp(TMouseButton::mbMiddle, X(lParam), Y(lParam));
      return 0;
    case WM_SETCURSOR:
      if (LOWORD(lParam) == HTCLIENT) {
        ::SetCursor(LoadCursor(nullptr, cursor_ == TCursor::crHandPoint ? IDC_HAND : IDC_ARROW));
        return TRUE;
      }
      break;
    case WM_CHAR: {
      char key = static_cast<char>(wParam);
      events_.KeyPress(key);
      return 0;
    }
    case WM_CLOSE:
      events_.CloseQuery();
      return 0;
    case WM_GETOBJECT:
      if (const LRESULT object = accessibility_->Answer(wParam, lParam); object != 0) return object;
      break;
    case PressPartMessage:
      // A window disabled by its error box takes no press, as it takes no click.
      if (IsWindowEnabled(handle_)) events_.PressAccessiblePart(static_cast<std::size_t>(wParam));
      return 0;
    case WM_GETDPISCALEDSIZE: {
      // Asked before WM_DPICHANGED (Windows 10 1703 on), whose rectangle then has this size: the
      // new density, and the window's size at the density it is still at, to be changed.
      const int newDpi = static_cast<int>(wParam);
      auto& size = *reinterpret_cast<SIZE*>(lParam);
      const int dpi = WindowDpi(handle_);
      size.cx = LengthAtDpi(size.cx, dpi, newDpi);
      size.cy = LengthAtDpi(size.cy, dpi, newDpi);
      return TRUE;
    }
    case WM_DPICHANGED: {
      // The new density in the low word (the same across as down), and the rectangle the system
      // suggests for it.
      const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
      ChangeDensity(*this, events_, LOWORD(wParam),
                    TRect{suggested.left, suggested.top, suggested.right, suggested.bottom});
      return 0;
    }
    default:
      break;
  }
  return DefWindowProcA(handle_, message, wParam, lParam);
}

void TWin32Window::Paint() {
  PAINTSTRUCT paint;
  HDC screen = BeginPaint(handle_, &paint);
  RECT client;
  GetClientRect(handle_, &client);
  // Painted off screen first and copied whole: nothing flickers, nothing stays unpainted.
  HDC buffer = CreateCompatibleDC(screen);
  HBITMAP surface = CreateCompatibleBitmap(screen, client.right, client.bottom);
  HGDIOBJ previous = SelectObject(buffer, surface);
  TGdiCanvas canvas(buffer, handle_);
  events_.Paint(canvas);
  SelectClipRgn(buffer, nullptr);
  BitBlt(screen, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
  SelectObject(buffer, previous);
  DeleteObject(surface);
  DeleteDC(buffer);
  EndPaint(handle_, &paint);
}

void TWin32Window::SetBounds(const TRect& bounds) {
  SetWindowPos(handle_, nullptr, bounds.Left, bounds.Top, bounds.Width(), bounds.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWin32Window::Show() {
  ShowWindow(handle_, SW_SHOW);
  UpdateWindow(handle_);
}

void TWin32Window::Invalidate() {
  if (handle_ != nullptr) InvalidateRect(handle_, nullptr, FALSE);
}

void TWin32Window::CaptureMouse() { SetCapture(handle_); }
void TWin32Window::ReleaseMouse() { ReleaseCapture(); }

void TWin32Window::SetCursor(TCursor cursor) {
  cursor_ = cursor;
  ::SetCursor(LoadCursor(nullptr, cursor_ == TCursor::crHandPoint ? IDC_HAND : IDC_ARROW));
}

bool TWin32Window::ApplyColourKey(TRgb colour) {
  // Looked up by name: a system without layered windows shows the window as a rectangle.
  using SetLayeredWindowAttributes = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);
  const auto set = SystemFunction<SetLayeredWindowAttributes>(GetModuleHandleA("user32.dll"),
                                                              "SetLayeredWindowAttributes");
  if (set == nullptr) return false;
  const LONG_PTR style = GetWindowLongPtrA(handle_, GWL_EXSTYLE);
  if ((style & WS_EX_LAYERED) == 0) SetWindowLongPtrA(handle_, GWL_EXSTYLE, style | WS_EX_LAYERED);
  return set(handle_, ColourReference(colour), 255, LWA_COLORKEY) != FALSE;
}

void TWin32Window::StartSystemMove() {
  ReleaseCapture();
  SendMessageA(handle_, WM_SYSCOMMAND, MoveByCaption, 0);
}

void TWin32Window::LiveTextChanged(const std::string& text) {
  if (handle_ != nullptr) accessibility_->LiveTextChanged(text);
}

void TWin32Window::Minimise() { ShowWindow(handle_, SW_MINIMIZE); }

void TWin32Window::Destroy() {
  if (handle_ == nullptr) return;
  HWND handle = handle_;
  handle_ = nullptr;
  accessibility_.reset();
  DestroyWindow(handle);
}
