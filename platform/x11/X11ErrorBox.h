// The error box on the X11 desktop: a small modal window of the shell's own, drawn by the raster
// canvas: the caption as its title, the stop sign, the message and one OK button, which Enter,
// Space, Escape and a click close.
#pragma once

#include <string>

#include "platform/raster/TextFace.h"
#include "platform/x11/X11Accessibility.h"
#include "platform/x11/X11Window.h"

// Returns when the box is closed. Meanwhile `owner` (when there is one) is kept painted and takes
// no input, nor a close request. Screen readers find the box as a window of its message and its
// OK button, which they can press.
void ShowX11ErrorBox(TXDisplay* display, TTextFace& face, TX11Accessibility& accessibility,
                     TX11Window* owner, const std::string& caption, const std::string& text);
