// The program's window on the screen as the tests drive it: its parts at the scale, the points
// and rectangles that places name, pictures of its parts, the pointer on them, and settling.
//   A place is a part's name (zamknij, minimalizuj), a key's token (7, +, BS), `display` or
//   `link`, each meaning the part's centre, optionally followed by @DX,DY (layout pixels from the
//   centre, scaled); `corner:PART`, a pixel inside the part's top left corner; `picture`, a point
//   of the background picture that no control covers (the giraffe's neck); `ground`, a cut-out
//   pixel between the giraffe's legs; `at:X,Y`, a point of the window in its own pixels.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/window-driver/Parts.h"
#include "tests/window-driver/Screen.h"

class TDriver {
 public:
  TDriver(TScreen& screen, std::vector<TPart> parts, double scale, std::optional<TWindowId> window);

  TScreen& Screen() { return screen_; }
  double Scale() const { return scale_; }
  // The window's rectangle on the screen; an error when it is gone.
  TRect WindowPlace();
  // A place as a point of the screen.
  void PointOf(const std::string& place, int& x, int& y);
  // A part's rectangle on the screen; `window` is the whole window.
  TRect RectOf(const std::string& part);
  // The part's rectangle in the window, at the scale.
  TRect PartRect(const std::string& part);
  TRasterImage Shot(const std::string& part) { return screen_.Grab(RectOf(part)); }

  void MoveTo(const std::string& place);
  void Click(const std::string& place);
  // Clicks the keys of the tokens, one after another; a token of digits and commas is typed key
  // by key.
  void Press(const std::vector<std::string>& tokens);

  // Once the close button has lit up under the pointer and gone out again, the program has
  // handled everything before and painted it. The pointer ends on the picture, off every key.
  // Gives what failed.
  std::vector<std::string> Settle(const TRasterImage& closeResting);

 private:
  TScreen& screen_;
  std::vector<TPart> parts_;
  double scale_;
  std::optional<TWindowId> window_;
};
