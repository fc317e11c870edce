// The form at the density its window tells: told as the window is made, the form shows itself for
// that density first and then sizes the window for it; told another later, it draws at that one.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/unit/ui/RecordingSystem.h"
#include "ui/Form.h"

namespace {

using Steps = std::vector<std::string>;

// A form of the main window's size that writes down each density it is to show itself for, and
// when it first knows its density, at the scale it then has.
class DensityForm : public TForm {
 public:
  explicit DensityForm(Steps& steps) : TForm(nullptr), steps_(steps) {
    SetClientWidth(430);
    SetClientHeight(561);
  }

 protected:
  void DensityChanged() override {
    std::ostringstream step;
    step << "density " << Scale();
    steps_.push_back(step.str());
  }
  void DensityKnown() override {
    std::ostringstream step;
    step << "known " << Scale();
    steps_.push_back(step.str());
  }

 private:
  Steps& steps_;
};

struct MadeCase {
  double scale;
  Steps steps;
};
void PrintTo(const MadeCase& made, std::ostream* out) { *out << "made at " << made.scale; }

class FormMadeOnAScreen : public testing::TestWithParam<MadeCase> {};

// At 1 the form has nothing to change; elsewhere it changes once, before the window is sized. At
// any density it then knows it, once.
TEST_P(FormMadeOnAScreen, ShowsItselfForTheDensityItsWindowTellsAndSizesTheWindowForIt) {
  TRecordingPlatform screen(GetParam().scale);
  Steps& steps = screen.recorded.steps;
  DensityForm form(steps);
  EXPECT_FALSE(form.KnowsDensity());
  form.CreateNativeWindow(screen);
  EXPECT_TRUE(form.KnowsDensity());
  EXPECT_EQ(steps, GetParam().steps);
  EXPECT_EQ(form.Scale(), GetParam().scale);
  EXPECT_EQ(form.ToLayout(form.ScaledRect(TRect{200, 0, 0, 0}).Left), 200);
}

INSTANTIATE_TEST_SUITE_P(
    Densities, FormMadeOnAScreen,
    testing::Values(MadeCase{1.0, {"known 1", "bounds 0 0 430 561"}},
                    MadeCase{2.0, {"density 2", "known 2", "bounds 0 0 860 1122"}},
                    MadeCase{1.5, {"density 1.5", "known 1.5", "bounds 0 0 645 842"}},
                    MadeCase{1.25, {"density 1.25", "known 1.25", "bounds 0 0 538 701"}},
                    MadeCase{0.75, {"density 0.75", "known 0.75", "bounds 0 0 323 421"}}));

// Later the window tells a density only when it changes: the form shows itself for the new one and
// repaints; the same density again changes nothing.
TEST(FormOnAnotherScreen, DrawsAtEachNewDensityItsWindowTells) {
  TRecordingPlatform screen(1.5);
  Steps& steps = screen.recorded.steps;
  DensityForm form(steps);
  form.CreateNativeWindow(screen);
  steps.clear();
  TWindowEvents& events = form;
  events.ScaleChanged(1.5);
  EXPECT_EQ(steps, Steps{});
  events.ScaleChanged(2.0);
  events.ScaleChanged(2.0);
  events.ScaleChanged(1.0);
  EXPECT_EQ(steps, (Steps{"density 2", "repaint", "density 1", "repaint"}));
  EXPECT_EQ(form.Scale(), 1.0);
}

struct PlacingCase {
  bool systemPlaces;
  Steps shown;    // what showing the window centred does
  Steps changed;  // what a new density does then
};
void PrintTo(const PlacingCase& placing, std::ostream* out) {
  *out << (placing.systemPlaces ? "the system places" : "the form places");
}

class FormShownOnAScreen : public testing::TestWithParam<PlacingCase> {};

// The form centres its window itself, and a shell that moves it to another density sizes it
// there; on a system that places its windows, the form gives the size alone, at each density.
TEST_P(FormShownOnAScreen, IsPlacedAndSizedByOneSideAlone) {
  TRecordingPlatform screen(1.5, GetParam().systemPlaces);
  Steps& steps = screen.recorded.steps;
  DensityForm form(steps);
  form.SetPosition(TPosition::poScreenCenter);
  form.CreateNativeWindow(screen);
  steps.clear();
  form.Show();
  EXPECT_EQ(steps, GetParam().shown);
  steps.clear();
  TWindowEvents& events = form;
  events.ScaleChanged(2.0);
  EXPECT_EQ(steps, GetParam().changed);
}

INSTANTIATE_TEST_SUITE_P(
    Systems, FormShownOnAScreen,
    testing::Values(PlacingCase{false, {"bounds 637 119 1282 961"}, {"density 2", "repaint"}},
                    PlacingCase{true, {}, {"bounds 0 0 860 1122", "density 2", "repaint"}}));

}  // namespace
