// Pairing presses into double-clicks.
#include "ui/DoubleClick.h"

#include <cstdlib>

namespace {

constexpr double DoubleClickTime = 500;  // in milliseconds
constexpr int DoubleClickReach = 2;      // in the window's pixels, either way on each axis

}  // namespace

bool TDoubleClick::SecondPress(TMouseButton button, double time, int x, int y) {
  // A press that the clock puts before the last one (the X server's clock wraps) pairs with none.
  const bool second = last_ && last_->Button == button && time >= last_->Time &&
                      time - last_->Time <= DoubleClickTime &&
                      std::abs(x - last_->X) <= DoubleClickReach &&
                      std::abs(y - last_->Y) <= DoubleClickReach;
  if (second) {
    last_.reset();
  } else {
    last_ = TPress{button, time, x, y};
  }
  return second;
}
