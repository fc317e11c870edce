// The program's error box on the screen: a window captioned "Liczmanek".
#pragma once

#include <optional>
#include <string>

#include "tests/window-driver/Screen.h"

// Waits until the box shows (`shown`) or no longer does; false, said, at the deadline.
bool WaitForErrorBox(TScreen& screen, bool shown);
// Whether the point lies outside the box that shows; an error when none does.
bool BesideErrorBox(TScreen& screen, int x, int y);
// Waits until the box shows exactly the picture that the X11 shell draws for the message, saving
// both pictures in the folder as error-box-expected.ppm and error-box-shown.ppm; false, said, at
// the deadline. `ok` is the centre of its OK on the screen, once a box has shown.
bool WaitForErrorBoxPicture(TScreen& screen, const std::string& text, const std::string& folder,
                            std::optional<std::pair<int, int>>& ok);
