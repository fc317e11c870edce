// The form tells each control where and how it paints: its rectangle on the screen, the scale and
// the form's colours, with the colour key only where the form cuts one out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/unit/ui/RecordingSystem.h"
#include "ui/Form.h"

namespace {

// A control that keeps what each paint was told.
class PlaceRecorder : public TControl {
 public:
  using TControl::TControl;
  void Paint(TCanvas&, const TPaintPlace& place) override { places.push_back(place); }
  std::vector<TPaintPlace> places;
};

struct PlaceCase {
  double scale;
  bool keyed;
  TRect painted;  // the control at (3, 5), 10 × 7, at the scale
};

class FormPaint : public testing::TestWithParam<PlaceCase> {};

TEST_P(FormPaint, TellsEachControlItsPlaceScaleAndColours) {
  const PlaceCase& test = GetParam();
  TForm form(nullptr);
  form.SetClientWidth(40);
  form.SetClientHeight(30);
  form.SetColor(0x563412);  // 0x00BBGGRR
  form.SetTransparentColor(test.keyed);
  form.SetTransparentColorValue(0xCCBBAA);
  form.ScaleChanged(test.scale);
  auto* control = new PlaceRecorder(&form);
  control->SetParent(&form);
  control->SetBounds(3, 5, 10, 7);
  TBlankCanvas canvas;
  form.Paint(canvas);
  ASSERT_EQ(control->places.size(), 1u);
  const TPaintPlace& place = control->places.front();
  EXPECT_EQ(place.Rect, test.painted);
  EXPECT_EQ(place.Scale, test.scale);
  EXPECT_EQ(place.Background, 0x123456u);
  EXPECT_EQ(place.Key, test.keyed ? 0xAABBCCu : NoColour);
}

INSTANTIATE_TEST_SUITE_P(Scales, FormPaint,
                         testing::Values(PlaceCase{1.0, true, TRect{3, 5, 13, 12}},
                                         PlaceCase{1.5, false, TRect{5, 8, 20, 18}},
                                         PlaceCase{2.0, true, TRect{6, 10, 26, 24}}));

}  // namespace
