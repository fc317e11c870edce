// The error box found by its caption and compared with the X11 shell's own picture of it.
#include "tests/window-driver/ErrorBox.h"

#include <stdexcept>

#include "platform/raster/FreeTypeFace.h"
#include "platform/x11/ErrorBoxPicture.h"
#include "tests/window-driver/Deadline.h"
#include "tests/window-driver/Pictures.h"

namespace {
const std::string Caption = "Liczmanek";
}

// `seen` is filled in on every try, whichever way is awaited, so the line printed at the deadline
// tells the state that was last found.
bool WaitForErrorBox(TScreen& screen, bool shown) {
  return WaitFor(shown ? "the error box" : "the error box to close", [&](std::string& seen) {
    const bool showing = screen.FindWindow(Caption).has_value();
    seen = showing ? "a window captioned Liczmanek is still shown"
                   : "no window captioned Liczmanek is shown";
    return showing == shown;
  });
}

bool BesideErrorBox(TScreen& screen, int x, int y) {
  const auto box = screen.FindWindow(Caption);
  // The box can close between being found and being measured, so a missing place counts as no box.
  const auto place = box ? screen.PlaceOf(*box) : std::nullopt;
  if (!place) throw std::runtime_error("no error box captioned Liczmanek shows");
  return !place->Contains(x, y);
}

bool WaitForErrorBoxPicture(TScreen& screen, const std::string& text, const std::string& folder,
                            std::optional<std::pair<int, int>>& ok) {
  TFreeTypeFace face = DejaVuSansFace();
  const TErrorBoxPicture expected = DrawErrorBox(face, text);
  // Saved before the wait, so the expected picture is there to look at even if no box ever shows.
  WritePicture(expected.Picture, folder + "/error-box-expected.ppm");
  return WaitFor("the error box's picture", [&](std::string& seen) {
    const auto box = screen.FindWindow(Caption);
    const auto place = box ? screen.PlaceOf(*box) : std::nullopt;
    seen = "no window captioned Liczmanek is shown";
    if (!place) return false;
    const TRasterImage shown = screen.Grab(*place);
    // Overwritten on each try that finds the box, so the file ends up with the same picture that
    // the last pixel count was taken from.
    WritePicture(shown, folder + "/error-box-shown.ppm");
    const long differing = DifferingPixels(expected.Picture, shown);
    seen = "error-box-shown.ppm differs from error-box-expected.ppm in " +
           std::to_string(differing) + " pixels";
    // Set before the verdict, so the caller gets the button's centre even when the picture never
    // matches.
    ok = std::pair{place->Left + (expected.Button.Left + expected.Button.Right) / 2,
                   place->Top + (expected.Button.Top + expected.Button.Bottom) / 2};
    return differing == 0;
  });
}
