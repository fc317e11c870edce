// The double-click rule for the shells whose system tells none: Windows' own, a second press of
// the same button within 500 ms and 2 pixels of the first; a third press starts a new pair.
#pragma once

#include <optional>

#include "ui/Platform.h"

class TDoubleClick {
 public:
  // Whether a press is the second of a double-click. `time` is in milliseconds on the shell's own
  // clock (fractions kept); x and y are in the window's pixels, as the press goes to the form.
  bool SecondPress(TMouseButton button, double time, int x, int y);

 private:
  struct TPress {
    TMouseButton Button;
    double Time;  // in milliseconds
    int X;
    int Y;
  };
  // The press that the next one may pair with; none once a pair is made.
  std::optional<TPress> last_;
};
