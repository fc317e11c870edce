// The places of the window from its parts and its place on the screen, rounded as the program
// rounds them; the pointer driven to them.
#include "tests/window-driver/Driver.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "calc/Keys.h"
#include "tests/window-driver/Deadline.h"
#include "tests/window-driver/Pictures.h"

namespace {

// "X,Y" as two whole numbers.
void ReadPair(const std::string& text, int& x, int& y) {
  const auto comma = text.find(',');
  std::size_t end = 0, endY = 0;
  if (comma != std::string::npos) {
    x = std::stoi(text.substr(0, comma), &end);
    y = std::stoi(text.substr(comma + 1), &endY);
  }
  // Each half has to be used up to its end. In "12,-5" the comma is at 2, x ends at 2 and y takes
  // two characters, so 2 + 1 + 2 is the whole length of 5; "12,5x" stops one short and is refused.
  if (comma == std::string::npos || end != comma || comma + 1 + endY != text.size()) {
    throw std::runtime_error("'" + text + "' is no pair of whole numbers X,Y");
  }
}

}  // namespace

// The screen is kept by reference and must outlive the driver. Without a window id PartRect still
// answers, while the lookups on the screen throw in WindowPlace.
TDriver::TDriver(TScreen& screen, std::vector<TPart> parts, double scale,
                 std::optional<TWindowId> window)
    : screen_(screen), parts_(std::move(parts)), scale_(scale), window_(window) {}

// Asked of the screen afresh on each call, so that places follow a window that has moved since the
// last one.
TRect TDriver::WindowPlace() {
  if (!window_) throw std::runtime_error("no window is given (--window)");
  const auto place = screen_.PlaceOf(*window_);
  if (!place) throw std::runtime_error("the window " + std::to_string(*window_) + " is gone");
  return *place;
}

TRect TDriver::PartRect(const std::string& part) { return PartNamed(parts_, part).Rect; }

TRect TDriver::RectOf(const std::string& part) {
  const TRect window = WindowPlace();
  if (part == "window") return window;
  const TRect rect = PartRect(part);
  // Part rectangles count from the window's corner: with the window at 100,50 a part at 10,20 to
  // 30,40 gives 110,70 to 130,90.
  return TRect{window.Left + rect.Left, window.Top + rect.Top, window.Left + rect.Right,
               window.Top + rect.Bottom};
}

void TDriver::PointOf(const std::string& place, int& x, int& y) {
  const TRect window = WindowPlace();
  // Layout points of the picture, where no part lies.
  if (place == "picture" || place == "ground") {
    x = window.Left + ScaledPixels(place == "picture" ? 70 : 180, scale_);
    y = window.Top + ScaledPixels(place == "picture" ? 300 : 545, scale_);
    return;
  }
  if (place.rfind("at:", 0) == 0) {
    ReadPair(place.substr(3), x, y);
    x += window.Left;
    y += window.Top;
    return;
  }
  if (place.rfind("corner:", 0) == 0) {
    const TRect rect = RectOf(place.substr(7));
    x = rect.Left + 1;
    y = rect.Top + 1;
    return;
  }
  // The search starts at the second character, so an @ in front is never the separator. "7@3,-2"
  // splits into the part 7 and the offset 3,-2; without an @ the whole text is the part.
  const auto at = place.find('@', 1);
  int dx = 0, dy = 0;
  if (at != std::string::npos) ReadPair(place.substr(at + 1), dx, dy);
  const TRect rect = RectOf(place.substr(0, at));
  x = (rect.Left + rect.Right) / 2 + ScaledPixels(dx, scale_);
  y = (rect.Top + rect.Bottom) / 2 + ScaledPixels(dy, scale_);
}

void TDriver::MoveTo(const std::string& place) {
  int x, y;
  PointOf(place, x, y);
  screen_.MoveTo(x, y);
}

void TDriver::Click(const std::string& place) {
  // Held a moment, as a hand holds it: sent in one burst, a click was now and then lost under
  // openbox on a loaded machine, where the window manager takes each press before the window.
  const auto moment = std::chrono::milliseconds(20);
  MoveTo(place);
  std::this_thread::sleep_for(moment);
  screen_.Button(1, true);
  std::this_thread::sleep_for(moment);
  screen_.Button(1, false);
  std::this_thread::sleep_for(moment);
}

void TDriver::Press(const std::vector<std::string>& tokens) {
  for (const std::string& token : tokens) {
    const auto keys = KeysOfToken(token);
    if (!keys) throw std::runtime_error("'" + token + "' names no key");
    // A token can stand for several keys, and each key's own token is then the part to click.
    for (const Key key : *keys) Click(std::string(TokenOfKey(key)));
  }
}

std::vector<std::string> TDriver::Settle(const TRasterImage& closeResting) {
  const auto looks = [&](bool resting) {
    // `resting` is copied because the returned condition outlives this call's parameter.
    return [&, resting](std::string& seen) {
      const long differing = DifferingPixels(closeResting, Shot("zamknij"));
      seen = "the close button differs from its resting look in " + std::to_string(differing) +
             " pixels";
      return (differing == 0) == resting;
    };
  };
  std::vector<std::string> failures;
  // Lighting up is awaited first, because the button may already be at rest while earlier input
  // still waits; seeing it at rest would then prove nothing. A failed first wait doesn't skip the
  // second, so up to two failures come back.
  MoveTo("zamknij");
  if (!WaitFor("the close button to light up", looks(false))) {
    failures.push_back("the close button did not light up");
  }
  MoveTo("picture");
  if (!WaitFor("the close button to go out", looks(true))) {
    failures.push_back("the close button did not go out");
  }
  return failures;
}
