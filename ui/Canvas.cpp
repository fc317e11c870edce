// The canvas's one drawing of its own: the plain frames of the flat buttons, built from its fills.
#include "ui/Canvas.h"

namespace {

// The system's three-dimensional colours, as the plain frames use them.
constexpr TRgb Highlight = 0xFFFFFF;
constexpr TRgb Shadow = 0xA0A0A0;

}  // namespace

void TCanvas::DrawButtonLook(const TRect& rect, TButtonLook look) {
  const TRgb topLeft = look == TButtonLook::Hot ? Highlight : Shadow;
  const TRgb bottomRight = look == TButtonLook::Hot ? Shadow : Highlight;
  FillRect(TRect{rect.Left, rect.Top, rect.Right, rect.Top + 1}, topLeft);
  FillRect(TRect{rect.Left, rect.Top + 1, rect.Left + 1, rect.Bottom - 1}, topLeft);
  FillRect(TRect{rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom}, bottomRight);
  FillRect(TRect{rect.Right - 1, rect.Top + 1, rect.Right, rect.Bottom - 1}, bottomRight);
}
