// The program's entry in a browser page: the functions that the page calls. The page starts the
// program, hands it the pointer's events and the browser's frames, and ends it; between those
// calls the running program lives on the heap here, since the browser's loop never blocks.
#include <emscripten/emscripten.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Program.h"
#include "platform/web/PageCalls.h"
#include "platform/web/WebPlatform.h"

namespace {

// The program while the page runs it: its platform first, which it outlives.
struct TRunning {
  std::unique_ptr<TWebPlatform> platform;
  std::unique_ptr<TProgram> program;
};
TRunning Running;
// The pictures for twice the density, once the page has fetched them: kept for every program
// that the page starts.
std::string PicturesApart;

// The window, while it stands; else nothing.
TWebWindow* StandingWindow() {
  TWebWindow* window = Running.platform ? Running.platform->Window() : nullptr;
  return window != nullptr && !window->Destroyed() ? window : nullptr;
}

// The window's events, while it stands.
template <typename Event>
void ToWindow(Event&& event) {
  if (TWebWindow* window = StandingWindow()) event(window->Events());
}

TMouseButton ButtonOf(int button) {
  return button == 2   ? TMouseButton::mbRight
         : button == 1 ? TMouseButton::mbMiddle
                       : TMouseButton::mbLeft;
}

const char* RoleText(TAccessibleRole role) {
  switch (role) {
    case TAccessibleRole::PushButton:
      return "button";
    case TAccessibleRole::Link:
      return "link";
    case TAccessibleRole::StaticText:
      break;
  }
  return "text";
}

}  // namespace

extern "C" {

// Starts the program, its window at the page's density; gives the message loop's exit code, 0 while
// the program runs on.
EMSCRIPTEN_KEEPALIVE int web_start() {
  Running.platform = std::make_unique<TWebPlatform>(PicturesApart);
  Running.program = std::make_unique<TProgram>(*Running.platform);
  return Running.program->Run();
}

// Room for the pictures for twice the density, which the page copies there.
EMSCRIPTEN_KEEPALIVE char* web_pictures_apart(int size) {
  PicturesApart.assign(static_cast<std::size_t>(size), '\0');
  return PicturesApart.data();
}

// The page draws at another density: the window tells the form, which sizes the canvas for it.
EMSCRIPTEN_KEEPALIVE void web_density_changed() {
  TWebWindow* window = Running.platform ? Running.platform->Window() : nullptr;
  if (window != nullptr) window->DensityChanged();
}

// Makes a step of what the next paint needs, briefly enough that the page stays responsive
// between steps: 1 once the paint needs nothing more.
EMSCRIPTEN_KEEPALIVE int web_prepare_paint() {
  TWebWindow* window = StandingWindow();
  return window == nullptr || window->PreparePaint() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void web_paint() {
  if (Running.platform && Running.platform->Window()) Running.platform->Window()->Paint();
}

// Buttons are numbered as the page's pointer events number them: 0 left, 1 middle, 2 right.
EMSCRIPTEN_KEEPALIVE void web_pointer_move(int x, int y) {
  ToWindow([&](TWindowEvents& events) { events.MouseMove(x, y); });
}
// `time`: the press's, in milliseconds on the page's clock.
EMSCRIPTEN_KEEPALIVE void web_pointer_down(int button, int x, int y, double time) {
  if (TWebWindow* window = StandingWindow()) window->PointerDown(ButtonOf(button), x, y, time);
}
EMSCRIPTEN_KEEPALIVE void web_pointer_up(int button, int x, int y) {
  ToWindow([&](TWindowEvents& events) { events.MouseUp(ButtonOf(button), x, y); });
}
EMSCRIPTEN_KEEPALIVE void web_pointer_leave() {
  ToWindow([](TWindowEvents& events) { events.MouseLeave(); });
}

// Tells the page, part by part, what a screen reader finds in the window and where.
EMSCRIPTEN_KEEPALIVE void web_tell_accessible_parts() {
  ToWindow([](TWindowEvents& events) {
    const std::vector<TAccessiblePart> parts = events.AccessibleParts();
    for (std::size_t index = 0; index < parts.size(); ++index) {
      const TAccessiblePart& part = parts[index];
      page_accessible_part(static_cast<int>(index), RoleText(part.Role), part.Bounds.Left,
                           part.Bounds.Top, part.Bounds.Right, part.Bounds.Bottom,
                           part.Name.c_str());
    }
  });
}

// A screen reader presses a part as a click on it would: 1 when it was pressed.
EMSCRIPTEN_KEEPALIVE int web_press_part(int index) {
  bool pressed = false;
  ToWindow([&](TWindowEvents& events) {
    pressed = index >= 0 && events.PressAccessiblePart(static_cast<std::size_t>(index));
  });
  return pressed ? 1 : 0;
}

// Ends the program: the window and everything it owns go, then the platform.
EMSCRIPTEN_KEEPALIVE void web_end() {
  Running.program.reset();
  Running.platform.reset();
}
}
