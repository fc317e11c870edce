// A window brought onto a screen of another density: sized as the system suggests, then the form
// told the scale, then repainted, in that order; and the size it asks the system for there.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "ui/DensityChange.h"

namespace {

// A window and a form that write what is done to them, in order, into one list.
class Recorder : public TNativeWindow, public TWindowEvents {
 public:
  std::vector<std::string> steps;

  void SetBounds(const TRect& r) override {
    std::ostringstream step;
    step << "bounds " << r.Left << ' ' << r.Top << ' ' << r.Right << ' ' << r.Bottom;
    steps.push_back(step.str());
  }
  void Invalidate() override { steps.push_back("repaint"); }
  void ScaleChanged(double scale) override {
    std::ostringstream step;
    step << "scale " << scale;
    steps.push_back(step.str());
  }

  void Show() override { steps.push_back("show"); }
  void CaptureMouse() override { steps.push_back("capture"); }
  void ReleaseMouse() override { steps.push_back("release"); }
  void SetCursor(TCursor) override { steps.push_back("cursor"); }
  bool ApplyColourKey(TRgb) override {
    steps.push_back("colour key");
    return true;
  }
  void StartSystemMove() override { steps.push_back("move"); }
  void Minimise() override { steps.push_back("minimise"); }
  void Destroy() override { steps.push_back("destroy"); }
  void LiveTextChanged(const std::string&) override { steps.push_back("live text"); }
  void Paint(TCanvas&) override { steps.push_back("paint"); }
  void MouseMove(int, int) override { steps.push_back("mouse move"); }
  void MouseDown(TMouseButton, int, int, bool) override { steps.push_back("mouse down"); }
  void MouseUp(TMouseButton, int, int) override { steps.push_back("mouse up"); }
  void MouseLeave() override { steps.push_back("mouse leave"); }
  void KeyPress(char&) override { steps.push_back("key"); }
  void CloseQuery() override { steps.push_back("close"); }
  std::vector<TAccessiblePart> AccessibleParts() override {
    steps.push_back("parts");
    return {};
  }
  bool PressAccessiblePart(std::size_t) override {
    steps.push_back("press part");
    return false;
  }
};

struct DensityCase {
  int dpi;
  TRect suggested;
  std::vector<std::string> steps;
};

void PrintTo(const DensityCase& c, std::ostream* out) { *out << c.dpi << " dpi"; }

class DensityChange : public testing::TestWithParam<DensityCase> {};

TEST_P(DensityChange, SizesTheWindowThenTellsTheScaleThenRepaints) {
  const DensityCase& c = GetParam();
  Recorder recorder;
  ChangeDensity(recorder, recorder, c.dpi, c.suggested);
  EXPECT_EQ(recorder.steps, c.steps);
}

// The system's suggestion is taken as it is, on a screen left or above the primary one too, and
// whether or not it is the layout's size at the new scale.
INSTANTIATE_TEST_SUITE_P(
    Screens, DensityChange,
    testing::Values(
        DensityCase{192, {100, 50, 960, 1172}, {"bounds 100 50 960 1172", "scale 2", "repaint"}},
        DensityCase{144, {-700, 10, -55, 852}, {"bounds -700 10 -55 852", "scale 1.5", "repaint"}},
        DensityCase{120, {0, -600, 538, 101}, {"bounds 0 -600 538 101", "scale 1.25", "repaint"}},
        DensityCase{96, {1920, 0, 2350, 561}, {"bounds 1920 0 2350 561", "scale 1", "repaint"}},
        DensityCase{288, {0, 0, 1290, 1683}, {"bounds 0 0 1290 1683", "scale 3", "repaint"}}));

struct LengthCase {
  int length;
  int dpi;
  int newDpi;
  int expected;
};

void PrintTo(const LengthCase& c, std::ostream* out) {
  *out << c.length << " at " << c.dpi << " to " << c.newDpi << " dpi";
}

class LengthAtAnotherDensity : public testing::TestWithParam<LengthCase> {};

TEST_P(LengthAtAnotherDensity, IsTheLayoutsLengthRoundedAgain) {
  const LengthCase& c = GetParam();
  EXPECT_EQ(LengthAtDpi(c.length, c.dpi, c.newDpi), c.expected);
}

// The window's 430 × 561 between densities, where scaling its length itself would be a pixel off
// (842 × 192 / 144 is 1122.7; 538 × 144 / 120 is 645.6), and where it would not.
INSTANTIATE_TEST_SUITE_P(
    Window, LengthAtAnotherDensity,
    testing::Values(LengthCase{842, 144, 192, 1122}, LengthCase{538, 120, 144, 645},
                    LengthCase{645, 144, 192, 860}, LengthCase{561, 96, 144, 842},
                    LengthCase{430, 96, 120, 538}, LengthCase{1122, 192, 144, 842},
                    LengthCase{1122, 192, 96, 561}, LengthCase{701, 120, 96, 561}));

// Every length of the layout up to twice the window's, at every pair of common densities, comes
// out as the form scales it for the new density.
TEST(LengthAtAnotherDensity, IsWhatTheFormPaintsForEveryLengthAndDensity) {
  const int densities[] = {96, 120, 144, 168, 192, 240, 288};
  const auto scaled = [](int layout, int dpi) {
    return static_cast<int>(std::lround(layout * ScaleOfDpi(dpi)));
  };
  for (int layout = 0; layout <= 1122; ++layout) {
    for (const int dpi : densities) {
      for (const int newDpi : densities) {
        ASSERT_EQ(LengthAtDpi(scaled(layout, dpi), dpi, newDpi), scaled(layout, newDpi))
            << layout << " from " << dpi << " to " << newDpi << " dpi";
      }
    }
  }
}

}  // namespace
