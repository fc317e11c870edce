// The X display as a person meets it: windows found by their caption, their places, the pixels
// that the screen shows, and the pointer and keyboard, driven through the XTEST extension.
#pragma once

#include <optional>
#include <string>

#include "platform/raster/RasterImage.h"
#include "ui/Geometry.h"

// A window of the X server, as its id.
using TWindowId = unsigned long;

class TScreen {
 public:
  TScreen();
  ~TScreen();
  TScreen(const TScreen&) = delete;
  TScreen& operator=(const TScreen&) = delete;

  // A viewable window captioned exactly so, anywhere in the tree; nothing when none shows.
  std::optional<TWindowId> FindWindow(const std::string& caption);
  // The window's rectangle on the screen; nothing once it is gone.
  std::optional<TRect> PlaceOf(TWindowId window);
  // What the screen shows in the rectangle, clipped to the screen.
  TRasterImage Grab(const TRect& rect);

  void MoveTo(int x, int y);
  void MoveBy(int dx, int dy);
  void Button(int button, bool down);
  // A key of the keyboard, by its X keysym name (Return, space, KP_Add, 5).
  void Key(const std::string& name);
  // Waits until the server has taken everything sent.
  void Sync();

 private:
  // The connection, held apart: Xlib's names would meet the calculator's.
  struct TConnection;
  TConnection* x_;
};
