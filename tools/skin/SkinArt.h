// Drawing the skin: the window picture, the two round buttons resting and lit, and the icon.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/skin/Layout.h"
#include "tools/skin/Picture.h"

// The window's picture and its round buttons' pictures, at one density.
struct WindowPictures {
  Picture window;
  Picture minimiseRest;
  Picture minimiseLit;
  Picture closeRest;
  Picture closeLit;
};

struct SkinPictures {
  Picture window;        // the whole window; the key colour outside its shape
  Picture minimiseRest;  // the minimise button as the window shows it
  Picture minimiseLit;   // the minimise button under the mouse
  Picture closeRest;     // the close button as the window shows it
  Picture closeLit;      // the close button under the mouse
  Picture icon;          // the program icon, every pixel opaque
  Picture wizard;        // the setup program's welcome and finish pages' picture, 164 × 314
  Rgb keyColour;         // what is cut out of the window, as its description says
  WindowPictures twice;  // the window and its buttons drawn again at twice the density
};

// Draws every skin picture, its parts where the layout puts them; the same pictures on every call
// and every run. Throws
// std::runtime_error when a drawn picture breaks a rule of the skin (a pixel near the key colour,
// a shape of the wrong extent) or when a font file cannot be read.
SkinPictures DrawSkin(const SkinLayout& layout);

// The setup program's picture: the giraffe of the window's picture, smaller, on a meadow under a
// light sky, at the size of NSIS's welcome and finish pages' picture (164 × 314).
Picture DrawWizardPicture(const Picture& window, Rgb keyColour);

// The program icon at `size` × `size` pixels, every pixel opaque: the same drawing as the icon of
// the program file, enlarged, for the web page and its manifest.
Picture DrawIcon(int size);

// The window's picture alone at any density, drawn by the same calls as at 1 and 2, its cut-out the
// pixels whose centres lie outside the shape: what a picture resampled for that density is
// measured against.
Picture DrawWindowAt(const SkinLayout& layout, double scale);
// How much of each pixel of the window at that density its shape covers, 0 to 255, row by row:
// the shape antialiased, the edge that a resampled cut-out's coverage is measured against.
std::vector<std::uint8_t> DrawShapeCoverage(const SkinLayout& layout, double scale);
