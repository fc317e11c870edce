// The form tells each control where and how it paints: its rectangle on the screen, the scale and
// the form's colours, with the colour key only where the form cuts one out.
#include <gtest/gtest.h>

#include <algorithm>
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

// A canvas that holds one part of the window.
class PartCanvas : public TBlankCanvas {
 public:
  explicit PartCanvas(const TRect& part) : part_(part) {}
  bool Reaches(const TRect& rect) const override {
    return std::max(rect.Left, part_.Left) < std::min(rect.Right, part_.Right) &&
           std::max(rect.Top, part_.Top) < std::min(rect.Bottom, part_.Bottom);
  }

 private:
  TRect part_;
};

// On a canvas that holds a band of the window, only the controls that meet the band are painted,
// at the scale's places.
TEST(FormPaint, PaintsOnlyTheControlsThatTheCanvasReaches) {
  TForm form(nullptr);
  form.SetClientWidth(40);
  form.SetClientHeight(60);
  form.ScaleChanged(2.0);
  const auto control = [&](int top, int height) {
    auto* recorder = new PlaceRecorder(&form);
    recorder->SetParent(&form);
    recorder->SetBounds(3, top, 10, height);
    return recorder;
  };
  // At scale 2 the band, rows 20 to 40, is the layout's rows 10 to 20.
  PlaceRecorder* above = control(0, 10);
  PlaceRecorder* across = control(8, 4);
  PlaceRecorder* inside = control(12, 3);
  PlaceRecorder* lastRow = control(19, 30);
  PlaceRecorder* below = control(20, 5);
  PartCanvas canvas(TRect{0, 20, 80, 40});
  form.Paint(canvas);
  EXPECT_TRUE(above->places.empty());
  ASSERT_EQ(across->places.size(), 1u);
  EXPECT_EQ(across->places.front().Rect, (TRect{6, 16, 26, 24}));
  EXPECT_EQ(inside->places.size(), 1u);
  EXPECT_EQ(lastRow->places.size(), 1u);
  EXPECT_TRUE(below->places.empty());
}

}  // namespace
