// Drawing with GDI; the themed button looks come from uxtheme, loaded at run time.
#include "platform/win32/GdiCanvas.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/win32/SystemFunction.h"
#include "platform/win32/SystemLibrary.h"
#include "ui/Bitmap.h"

namespace {

// uxtheme's functions, looked up once; absent on systems without themes.
struct Themes {
  using OpenThemeData = HANDLE(WINAPI*)(HWND, LPCWSTR);
  using CloseThemeData = HRESULT(WINAPI*)(HANDLE);
  using DrawThemeBackground = HRESULT(WINAPI*)(HANDLE, HDC, int, int, const RECT*, const RECT*);
  using IsAppThemed = BOOL(WINAPI*)();
  OpenThemeData open = nullptr;
  CloseThemeData close = nullptr;
  DrawThemeBackground draw = nullptr;
  IsAppThemed themed = nullptr;

  Themes() {
    HMODULE library = LoadSystemLibrary("uxtheme.dll");
    open = SystemFunction<OpenThemeData>(library, "OpenThemeData");
    close = SystemFunction<CloseThemeData>(library, "CloseThemeData");
    draw = SystemFunction<DrawThemeBackground>(library, "DrawThemeBackground");
    themed = SystemFunction<IsAppThemed>(library, "IsAppThemed");
  }
  bool Usable() const { return open && close && draw && themed && themed(); }
};

const Themes& SystemThemes() {
  static const Themes themes;
  return themes;
}

// The toolbar button's part and its hot and pressed states.
constexpr int ToolbarButton = 1;
constexpr int HotState = 2;
constexpr int PressedState = 3;

// 32 bits a pixel, rows from the top: the layout TBitmap keeps (0x00RRGGBB is B, G, R, 0).
BITMAPINFO TopDownInfo(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

// The pixels of the theme's part drawn over a ground of one colour, 0x00RRGGBB, rows from the top.
std::vector<DWORD> PartOver(const Themes& themes, HANDLE theme, int state, int width, int height,
                            DWORD ground) {
  const BITMAPINFO info = TopDownInfo(width, height);
  void* bits = nullptr;
  HBITMAP surface = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (surface == nullptr) return {};
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, surface);
  auto* pixels = static_cast<DWORD*>(bits);
  std::fill(pixels, pixels + width * height, ground);
  const RECT area{0, 0, width, height};
  themes.draw(theme, dc, ToolbarButton, state, &area, nullptr);
  GdiFlush();
  std::vector<DWORD> drawn(pixels, pixels + width * height);
  SelectObject(dc, previous);
  DeleteDC(dc);
  DeleteObject(surface);
  return drawn;
}

// Whether the part, drawn in a rectangle of this size, would hide the key beneath it: some pixel
// of its middle half comes out the same over black and over white, so nothing of the key would
// show there. Themes that draw these looks translucent, as Windows' visual styles do, pass; an
// opaque square (Wine's default theme) does not. The theme's own answer to whether the part is
// partly transparent cannot be trusted for this: Wine says yes and paints it opaque.
bool PartHidesKey(const Themes& themes, HANDLE theme, int state, int width, int height) {
  const std::vector<DWORD> overBlack = PartOver(themes, theme, state, width, height, 0x000000);
  const std::vector<DWORD> overWhite = PartOver(themes, theme, state, width, height, 0xFFFFFF);
  if (overBlack.empty() || overWhite.empty()) return true;
  for (int y = height / 4; y < height - height / 4; ++y) {
    for (int x = width / 4; x < width - width / 4; ++x) {
      const int at = y * width + x;
      if ((overBlack[at] & 0xFFFFFF) == (overWhite[at] & 0xFFFFFF)) return true;
    }
  }
  return false;
}

}  // namespace

COLORREF ColourReference(TRgb colour) {
  return RGB(colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF);
}

TGdiCanvas::~TGdiCanvas() {
  if (font_ == nullptr) return;
  SelectObject(dc_, previousFont_);
  DeleteObject(font_);
}

void TGdiCanvas::SetClip(const TRect& clip) {
  HRGN region = CreateRectRgn(clip.Left, clip.Top, clip.Right, clip.Bottom);
  SelectClipRgn(dc_, region);
  DeleteObject(region);
}

void TGdiCanvas::DrawBitmap(const TBitmap& bitmap, int x, int y) {
  if (bitmap.Empty()) return;
  const BITMAPINFO info = TopDownInfo(bitmap.Width(), bitmap.Height());
  SetDIBitsToDevice(
      dc_, x, y, static_cast<DWORD>(bitmap.Width()), static_cast<DWORD>(bitmap.Height()), 0, 0, 0,
      static_cast<UINT>(bitmap.Height()), bitmap.Pixels().data(), &info, DIB_RGB_COLORS);
}

void TGdiCanvas::FillRect(const TRect& rect, TRgb colour) {
  const RECT area{rect.Left, rect.Top, rect.Right, rect.Bottom};
  HBRUSH brush = CreateSolidBrush(ColourReference(colour));
  ::FillRect(dc_, &area, brush);
  DeleteObject(brush);
}

void TGdiCanvas::DrawButtonLook(const TRect& rect, TButtonLook look) {
  RECT area{rect.Left, rect.Top, rect.Right, rect.Bottom};
  const Themes& themes = SystemThemes();
  if (themes.Usable()) {
    if (HANDLE theme = themes.open(window_, L"TOOLBAR")) {
      const int state = look == TButtonLook::Down ? PressedState : HotState;
      // Asked at every paint of a look: the user may change the theme while the program runs.
      const bool hides = PartHidesKey(themes, theme, state, rect.Width(), rect.Height());
      if (!hides) themes.draw(theme, dc_, ToolbarButton, state, &area, nullptr);
      themes.close(theme);
      if (!hides) return;
    }
  }
  DrawEdge(dc_, &area, look == TButtonLook::Down ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
}

void TGdiCanvas::UseFont(const TFontSpec& font) {
  if (font_ != nullptr && font == fontSpec_) return;
  // A negative height asks for the height of the characters.
  HFONT handle =
      CreateFontA(-font.Height, 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                  static_cast<DWORD>(font.Charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                  DEFAULT_QUALITY, DEFAULT_PITCH, font.Name.c_str());
  HGDIOBJ previous = SelectObject(dc_, handle);
  if (font_ == nullptr) {
    previousFont_ = previous;
  } else {
    DeleteObject(font_);
  }
  font_ = handle;
  fontSpec_ = font;
}

void TGdiCanvas::DrawText(const std::string& text, int x, int y, const TFontSpec& font,
                          TRgb colour) {
  UseFont(font);
  SetBkMode(dc_, TRANSPARENT);
  SetTextColor(dc_, ColourReference(colour));
  SetTextAlign(dc_, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  TextOutA(dc_, x, y, text.c_str(), static_cast<int>(text.size()));
}

int TGdiCanvas::TextWidth(const std::string& text, const TFontSpec& font) {
  UseFont(font);
  SIZE size{};
  GetTextExtentPoint32A(dc_, text.c_str(), static_cast<int>(text.size()), &size);
  return size.cx;
}

int TGdiCanvas::LineHeight(const TFontSpec& font) {
  UseFont(font);
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc_, &metrics);
  return metrics.tmHeight;
}
