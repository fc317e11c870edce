// The window's live text: told in UTF-8 when the window is made, then once at each change of the
// live region's caption, with the text that an event left; never after an event that changed none.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/unit/ui/RecordingSystem.h"
#include "ui/Form.h"

namespace {

class Host : public TFormHost {
 public:
  explicit Host(TPlatform& platform) : platform_(platform) {}
  std::vector<std::string> errors;
  void HandleException(const std::exception& error) override { errors.push_back(error.what()); }
  void FormClosed(TForm&) override {}
  void Minimise() override {}
  TPlatform& Platform() const override { return platform_; }

 private:
  TPlatform& platform_;
};

// "Zyrafa" with its dotted capital Z, in code page 1250 and in UTF-8.
const std::string Zyrafa1250 = "\xAFyrafa";
const std::string ZyrafaUtf8 = "\xC5\xBByrafa";

// A form with a live region (the display), another label and a key, its window made.
class LiveText : public testing::Test {
 protected:
  LiveText() {
    display->SetParent(&form);
    display->SetBounds(0, 0, 100, 20);
    other->SetParent(&form);
    other->SetBounds(0, 30, 100, 20);
    key->SetParent(&form);
    key->SetBounds(0, 60, 20, 20);
    display->SetCaption(Zyrafa1250);
    form.SetHost(&host);
    form.SetLiveRegion(display);
    form.ShowAccessible(*display, TAccessibleRole::StaticText);
    form.ShowAccessible(*key, TAccessibleRole::PushButton, "mno\xC5\xBC");
    form.CreateNativeWindow(platform);
  }
  const std::vector<std::string>& Told() const { return platform.recorded.liveTexts; }

  TRecordingPlatform platform;
  Host host{platform};
  TForm form{nullptr};
  TLabel* display = new TLabel(&form);
  TLabel* other = new TLabel(&form);
  TSpeedButton* key = new TSpeedButton(&form);
};

TEST_F(LiveText, IsToldInUtf8OnceWhenTheWindowIsMade) {
  EXPECT_EQ(Told(), std::vector<std::string>{ZyrafaUtf8});
}

TEST_F(LiveText, PartsAreNamedInUtf8TheLabelByItsCaptionTheKeyByTheNameGiven) {
  const std::vector<TAccessiblePart> parts = form.AccessibleParts();
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0].Name, ZyrafaUtf8);
  EXPECT_TRUE(parts[0].Live);
  EXPECT_EQ(parts[1].Name, "mno\xC5\xBC");
}

// Outside the window's events a change is told at once: not left for the next event to find.
TEST_F(LiveText, AChangeOutsideAnyEventIsToldAtOnceAndNotAgainAtThePaint) {
  display->SetCaption(
      "B\xB3\xB9"
      "d");
  EXPECT_EQ(Told(), (std::vector<std::string>{ZyrafaUtf8,
                                              "B\xC5\x82\xC4\x85"
                                              "d"}));
  TBlankCanvas canvas;
  form.Paint(canvas);
  form.MouseMove(5, 5);
  EXPECT_EQ(Told(), (std::vector<std::string>{ZyrafaUtf8,
                                              "B\xC5\x82\xC4\x85"
                                              "d"}));
}

// What a key's handler does, step by step: a caption for the display, for the other label
// ("other:" before it), a mouse move raised inside it ("<move>"), or an error ("<fail>").
struct EventCase {
  const char* name;
  bool paint;  // the event is a paint, which runs no key handler
  std::vector<std::string> steps;
  std::vector<std::string> toldAfter;
};

void PrintTo(const EventCase& c, std::ostream* out) { *out << c.name; }

class LiveTextAfterAnEvent : public LiveText, public testing::WithParamInterface<EventCase> {};

TEST_P(LiveTextAfterAnEvent, IsTheTextTheEventLeftOnceOrNothing) {
  const EventCase& c = GetParam();
  form.OnKeyPress.Bind("Key", [&](TPersistent*, char&) {
    for (const std::string& step : c.steps) {
      if (step == "<move>") {
        form.MouseMove(5, 35);
      } else if (step == "<fail>") {
        throw std::runtime_error("Nie wolno");
      } else if (step.rfind("other:", 0) == 0) {
        other->SetCaption(step.substr(6));
      } else {
        display->SetCaption(step);
      }
    }
  });
  if (c.paint) {
    TBlankCanvas canvas;
    form.Paint(canvas);
  } else {
    char key = '1';
    form.KeyPress(key);
  }
  std::vector<std::string> told{ZyrafaUtf8};
  told.insert(told.end(), c.toldAfter.begin(), c.toldAfter.end());
  EXPECT_EQ(Told(), told);
}

INSTANTIATE_TEST_SUITE_P(
    Events, LiveTextAfterAnEvent,
    testing::Values(EventCase{"a paint", true, {}, {}},
                    EventCase{"a key that changes nothing", false, {}, {}},
                    EventCase{"one change", false, {"12"}, {"12"}},
                    EventCase{"steps on the way",
                              false,
                              {"", "7",
                               "B\xB3\xB9"
                               "d"},
                              {"B\xC5\x82\xC4\x85"
                               "d"}},
                    EventCase{"steps back to the text told", false, {"", "0", Zyrafa1250}, {}},
                    EventCase{"the same text again", false, {Zyrafa1250}, {}},
                    EventCase{"another label's caption", false, {"other:3"}, {}},
                    EventCase{"an event inside the event", false, {"1", "<move>", "2"}, {"2"}},
                    EventCase{"an error after the change", false, {"5", "<fail>"}, {"5"}}));

}  // namespace
