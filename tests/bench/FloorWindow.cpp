// floor-window: the start-up yardstick, a Windows program that only shows an empty window of the
// main window's size at the screen's density, centred, and ends when it is closed.
//   floor-window            the window is white
//   floor-window PICTURE    the window shows a bitmap file, at its size, and is cut out by the main
//                           window's colour key, as the main window is: what the system's cut-out
//                           costs
#include <windows.h>

namespace {

// The main window's size at 96 dpi.
constexpr int Width = 430;
constexpr int Height = 561;
constexpr COLORREF KeyColour = RGB(221, 48, 134);

HBITMAP picture = nullptr;
int width = Width;
int height = Height;

// The main window's size on this screen: the picture's, or the layout's at the screen's density.
void SizeWindow() {
  if (picture != nullptr) {
    BITMAP bitmap{};
    GetObjectA(picture, sizeof bitmap, &bitmap);
    width = bitmap.bmWidth;
    height = bitmap.bmHeight;
    return;
  }
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  width = MulDiv(Width, dpi, 96);
  height = MulDiv(Height, dpi, 96);
}

void PaintPicture(HWND window) {
  PAINTSTRUCT paint;
  HDC screen = BeginPaint(window, &paint);
  HDC memory = CreateCompatibleDC(screen);
  HGDIOBJ previous = SelectObject(memory, picture);
  BitBlt(screen, 0, 0, width, height, memory, 0, 0, SRCCOPY);
  SelectObject(memory, previous);
  DeleteDC(memory);
  EndPaint(window, &paint);
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      if (picture == nullptr) break;
      PaintPicture(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int show) {
  if (commandLine[0] != '\0') {
    picture = static_cast<HBITMAP>(LoadImageA(nullptr, commandLine, IMAGE_BITMAP, 0, 0,
                                              LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (picture == nullptr) return 2;
  }
  SizeWindow();
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = WindowProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = "TFloorWindow";
  RegisterClassA(&windowClass);
  HWND window = CreateWindowExA(
      WS_EX_APPWINDOW | (picture != nullptr ? WS_EX_LAYERED : 0), "TFloorWindow", "Floor", WS_POPUP,
      (GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2,
      width, height, nullptr, nullptr, instance, nullptr);
  if (picture != nullptr) SetLayeredWindowAttributes(window, KeyColour, 255, LWA_COLORKEY);
  ShowWindow(window, show);
  UpdateWindow(window);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}
