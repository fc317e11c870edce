// The platform double: painting into memory and recording the system's calls.
#include "tests/unit/app/FakePlatform.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "ui/Bitmap.h"

// Bitmaps and filled rectangles both reach the picture through Put, which drops pixels outside the
// clip or the picture. Texts and button looks are only listed, unclipped, and change no pixel. The
// platform keeps the form's event sink, through which a test plays the mouse.
void FakeCanvas::Put(int x, int y, TRgb colour) {
  if (clip_.Contains(x, y) && x >= 0 && y >= 0 && x < width_ && y < height_) {
    pixels_[y * width_ + x] = colour;
  }
}

void FakeCanvas::DrawBitmap(const TBitmap& bitmap, int x, int y) {
  for (int row = 0; row < bitmap.Height(); ++row) {
    for (int column = 0; column < bitmap.Width(); ++column) {
      Put(x + column, y + row, bitmap.Pixel(column, row));
    }
  }
}

void FakeCanvas::FillRect(const TRect& rect, TRgb colour) {
  for (int y = rect.Top; y < rect.Bottom; ++y) {
    for (int x = rect.Left; x < rect.Right; ++x) Put(x, y, colour);
  }
}

void FakeCanvas::DrawButtonLook(const TRect& rect, TButtonLook look) {
  looks.emplace_back(rect, look);
}

void FakeCanvas::DrawText(const std::string& text, int x, int y, const TFontSpec& font,
                          TRgb colour) {
  texts.push_back(Text{text, x, y, font, colour});
}

std::unique_ptr<TNativeWindow> FakePlatform::CreateNativeWindow(const std::string& className,
                                                                const std::string& caption,
                                                                TWindowEvents& windowEvents) {
  // Runs before the window is made, because FakeWindow's constructor already tells the form its
  // scale.
  if (onWindowAskedFor) onWindowAskedFor();
  window.className = className;
  window.caption = caption;
  events = &windowEvents;
  // The window logs by reference into this platform, which must outlive it.
  return std::make_unique<FakeWindow>(window, windowEvents, scale);
}

std::string FileBytes(const std::string& path) {
  std::ifstream stream(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return bytes.str();
}

std::string_view FakePlatform::Resource(const std::string& name) {
  // A test's own bytes win over the file.
  if (name == "TZYRAFKOWO" && !description.empty()) return description;
  const std::string file = name == "TZYRAFKOWO"  ? descriptionFile
                           : name == "GRAFIKA2X" ? apartFile
                                                 : std::string();
  if (file.empty()) return {};
  // Read afresh at each call, so a changed path takes effect; the view points into read_, and
  // asking for the same name again can invalidate it.
  return read_[name] = FileBytes(file);
}
