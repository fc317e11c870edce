// The canvas as the program's window: every call goes to the page.
#include "platform/web/WebWindow.h"

#include "platform/web/PageCalls.h"
#include "platform/web/WebCanvas.h"

TWebWindow::TWebWindow(TWindowEvents& events) : events_(events) { DensityChanged(); }

TWebWindow::~TWebWindow() { Destroy(); }

void TWebWindow::SetBounds(const TRect& bounds) { page_set_size(bounds.Width(), bounds.Height()); }

void TWebWindow::Show() { page_show(); }

void TWebWindow::Invalidate() {
  if (!destroyed_) page_invalidate();
}

void TWebWindow::SetCursor(TCursor cursor) { page_set_cursor(cursor == TCursor::crHandPoint); }

bool TWebWindow::ApplyColourKey(TRgb colour) {
  keyColour_ = colour;
  return true;
}

void TWebWindow::StartSystemMove() { page_start_move(); }

void TWebWindow::Minimise() { page_minimise(); }

void TWebWindow::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  page_destroy();
}

void TWebWindow::LiveTextChanged(const std::string& text) { page_display_text(text.c_str()); }

void TWebWindow::PointerDown(TMouseButton button, int x, int y, double time) {
  events_.MouseDown(button, x, y, doubleClick_.SecondPress(button, time, x, y));
}

void TWebWindow::DensityChanged() {
  if (!destroyed_) events_.ScaleChanged(page_density());
}

// About 20 ms of resampling at scale 3 on a phone that is four times slower than a desktop.
constexpr std::size_t PreparedPixelsPerStep = 150000;

bool TWebWindow::PreparePaint() {
  return destroyed_ || events_.PreparePaint(PreparedPixelsPerStep);
}

void TWebWindow::Paint() {
  if (destroyed_) return;
  TWebCanvas canvas(keyColour_);
  events_.Paint(canvas);
}
