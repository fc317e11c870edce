// The main window built from the real compiled description, on the platform double: creation,
// painting, the mouse, the calculator's keys, the error box, hover pictures, drag, minimise, close.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/KeyComponents.h"
#include "app/Zyrafkowo.h"
#include "calc/FloatEnvironment.h"
#include "tests/unit/app/FakePlatform.h"
#include "tests/unit/calc/KeySequenceTables.h"
#include "ui/Application.h"
#include "ui/ErrorBoxText.h"

namespace {

constexpr TRgb KeyColour = 0xDD3086;  // RGB 221,48,134

class MainWindow : public testing::Test {
 protected:
  void SetUp() override {
    application.Initialize();
    application.Title = "Liczmanek";
    application.RestoreFloatingPoint = SetArithmeticEnvironment;
    application.CreateForm(Zyrafkowo);
  }
  void TearDown() override { Zyrafkowo = nullptr; }

  TZyrafkowo& Window() { return *Zyrafkowo; }
  TWindowEvents& Events() { return *platform.events; }

  void Press(int x, int y, bool doubleClick = false) {
    Events().MouseMove(x, y);
    Events().MouseDown(TMouseButton::mbLeft, x, y, doubleClick);
  }
  void Release(int x, int y) { Events().MouseUp(TMouseButton::mbLeft, x, y); }
  void Click(int x, int y) {
    Press(x, y);
    Release(x, y);
  }
  void Click(const TControl& control) {
    Click(control.Left() + control.Width() / 2, control.Top() + control.Height() / 2);
  }

  // Clicks the keys of a sequence written as the key tool takes it ("12 + 3 =").
  void Keys(const std::string& sequence) {
    std::istringstream tokens(sequence);
    std::string token;
    while (tokens >> token) {
      const auto keys = KeysOfToken(token);
      ASSERT_TRUE(keys) << token;
      for (const Key key : *keys) {
        const auto* button =
            dynamic_cast<TSpeedButton*>(Window().FindComponent(std::string(ComponentOfKey(key))));
        ASSERT_NE(button, nullptr) << ComponentOfKey(key);
        Click(*button);
      }
    }
  }
  std::string Display() { return Window().Calc->Caption(); }

  FakeCanvas Painted() {
    FakeCanvas canvas(430, 561);
    Events().Paint(canvas);
    return canvas;
  }

  FakePlatform platform;
  TApplication application{platform};
};

TEST_F(MainWindow, IsCreatedFromItsDescription) {
  const std::vector<TControl*> controls = Window().Controls();
  ASSERT_EQ(controls.size(), 26u);
  EXPECT_EQ(controls.front(), Window().Tlo);
  EXPECT_EQ(controls.back(), Window().Calc);
  EXPECT_EQ(Window().Pk7->BoundsRect(), (TRect{88, 276, 135, 323}));
  EXPECT_EQ(Window().PkWynik->BoundsRect(), (TRect{309, 378, 356, 477}));
  EXPECT_EQ(Window().PkK->Hint(), ",");
  EXPECT_EQ(Window().ImgLogo->Cursor(), TCursor::crHandPoint);
  EXPECT_EQ(Window().Caption(), "Rachmistrzyk");
  EXPECT_EQ(platform.window.caption, "Rachmistrzyk");
  EXPECT_EQ(platform.window.className, "TZyrafkowo");
  EXPECT_EQ(Window().Label1->Font()->Spec(), (TFontSpec{"Verdana", 16, true, 238}));
  EXPECT_EQ(Window().Calc->Font()->Spec(), (TFontSpec{"Verdana", 21, true, 1}));
  EXPECT_EQ(Window().Grafika->StoredItems()->Count(), 5);
}

TEST_F(MainWindow, FormCreateSetsTheCalculatorTheSkinAndATransparentDisplay) {
  EXPECT_EQ(Display(), "0");
  EXPECT_EQ(CalculatorData.StartNewNumber, 1);
  EXPECT_EQ(CalculatorData.HaveOperand, 0.0);
  EXPECT_EQ(CalculatorData.PendingOp, OpNone);
  EXPECT_TRUE(Window().Calc->Transparent());
  EXPECT_EQ(Window().Tlo->Picture().Width(), 430);
  EXPECT_EQ(Window().Tlo->Picture().Height(), 561);
  // The resting buttons look exactly like the background beneath them.
  for (const TImage* button : {Window().PkMini, Window().PkX}) {
    const TBitmap& picture = button->Picture();
    ASSERT_FALSE(picture.Empty());
    EXPECT_EQ(button->Width(), picture.Width());
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) {
        ASSERT_EQ(picture.Pixel(x, y),
                  Window().Tlo->Picture().Pixel(button->Left() + x, button->Top() + y));
      }
    }
  }
  EXPECT_EQ(Window().Grafika->FindItem("min1")->Compression(), clDefault);
}

TEST_F(MainWindow, IsCutByTheKeyColourAndShownCentred) {
  EXPECT_EQ(platform.window.colourKey, KeyColour);
  EXPECT_EQ(application.Run(), -1);
  EXPECT_TRUE(platform.window.shown);
  EXPECT_EQ(platform.window.bounds, (TRect{745, 259, 1175, 820}));
}

TEST_F(MainWindow, PaintsTheSkinThenTheTitleAndTheDisplay) {
  const FakeCanvas canvas = Painted();
  EXPECT_EQ(canvas.Pixel(0, 0), KeyColour);
  EXPECT_EQ(canvas.Pixel(200, 300), Window().Tlo->Picture().Pixel(200, 300));
  ASSERT_EQ(canvas.texts.size(), 3u);
  // The title, 12 characters of 15 pixels, centred both ways in 191 x 24 at 113,137; the shadow
  // one pixel right of and below the title.
  EXPECT_EQ(canvas.texts[0].x, 113 + (191 - 180) / 2);
  EXPECT_EQ(canvas.texts[0].y, 137 + (24 - 25) / 2);
  EXPECT_EQ(canvas.texts[0].colour, 0x000000u);
  EXPECT_EQ(canvas.texts[1].text, "Rachmistrzyk");
  EXPECT_EQ(canvas.texts[1].x, canvas.texts[0].x - 1);
  EXPECT_EQ(canvas.texts[1].colour, 0x7AD0FEu);
  EXPECT_EQ(canvas.texts[1].font, Window().Label1->Font()->Spec());
  // The display, centred both ways in 241 x 57 at 88,192.
  EXPECT_EQ(canvas.texts[2].text, "0");
  EXPECT_EQ(canvas.texts[2].x, 88 + (241 - 15) / 2);
  EXPECT_EQ(canvas.texts[2].y, 192 + (57 - 25) / 2);
  EXPECT_EQ(canvas.texts[2].colour, 0x0C0C0Cu);
  EXPECT_TRUE(canvas.looks.empty());
}

TEST_F(MainWindow, AKeyUnderThePointerLooksHotAndPressedItLooksDown) {
  Events().MouseMove(110, 300);
  FakeCanvas hot = Painted();
  ASSERT_EQ(hot.looks.size(), 1u);
  EXPECT_EQ(hot.looks[0].first, Window().Pk7->BoundsRect());
  EXPECT_EQ(hot.looks[0].second, TButtonLook::Hot);
  Events().MouseDown(TMouseButton::mbLeft, 110, 300, false);
  EXPECT_EQ(Painted().looks.at(0).second, TButtonLook::Down);
  Events().MouseMove(10, 10);
  EXPECT_EQ(Painted().looks.at(0).second, TButtonLook::Hot);
  Events().MouseUp(TMouseButton::mbLeft, 10, 10);
  EXPECT_TRUE(Painted().looks.empty());
  EXPECT_EQ(Display(), "0");
}

// The display's lines as painted: text, left, top.
std::vector<std::tuple<std::string, int, int>> DisplayLines(const FakeCanvas& canvas) {
  std::vector<std::tuple<std::string, int, int>> lines;
  for (const FakeCanvas::Text& text : canvas.texts) {
    if (text.colour == 0x0C0C0Cu) lines.emplace_back(text.text, text.x, text.y);
  }
  return lines;
}

// A number has no blanks to break at: a result too wide for the display breaks where the line is
// full and shows whole on two lines; a typed number longer than two lines shows its last two.
TEST_F(MainWindow, TheDisplayBreaksANumberWhereTheLineIsFull) {
  using Line = std::tuple<std::string, int, int>;
  // 16 characters of 15 pixels fit the display's 241; two lines of 25 are 50 of its 57.
  Keys("1 / 3 =");
  ASSERT_EQ(Display(), "0,333333333333333");
  EXPECT_EQ(DisplayLines(Painted()),
            (std::vector<Line>{{"0,33333333333333", 88, 195}, {"3", 88 + (241 - 15) / 2, 220}}));
  Keys("C 1234567890123456789012345678901234567890");
  EXPECT_EQ(Display(), "1234567890123456789012345678901234567890");
  EXPECT_EQ(DisplayLines(Painted()), (std::vector<Line>{{"7890123456789012", 88, 195},
                                                        {"34567890", 88 + (241 - 120) / 2, 220}}));
}

TEST_F(MainWindow, ClickingTheKeysCalculates) {
  Keys("1 2 + 3 =");
  EXPECT_EQ(Display(), "15");
}

TEST_F(MainWindow, TellsItsWindowTheDisplayAtCreationAndAtEveryChange) {
  EXPECT_EQ(platform.window.liveTexts, std::vector<std::string>{"0"});
  Keys("1 2 + 3 = C C");
  EXPECT_EQ(platform.window.liveTexts, (std::vector<std::string>{"0", "1", "12", "3", "15", "0"}));
}

// Every sequence of the keystroke tables, clicked on the window, leaves the display and raises the
// error boxes that the calculator alone gives.
class KeysOnTheWindow : public MainWindow, public testing::WithParamInterface<SequenceCase> {};

TEST_P(KeysOnTheWindow, ShowWhatTheCalculatorShows) {
  Keys(GetParam().sequence);
  EXPECT_EQ(Display(), GetParam().display) << GetParam().sequence;
  std::vector<std::string> boxes;
  for (const std::string& message : GetParam().errors) {
    boxes.push_back("Liczmanek: " + ErrorBoxText(message));
  }
  EXPECT_EQ(platform.errorBoxes, boxes) << GetParam().sequence;
}

INSTANTIATE_TEST_SUITE_P(NumberEntry, KeysOnTheWindow, testing::ValuesIn(NumberEntryCases));
INSTANTIATE_TEST_SUITE_P(Evaluation, KeysOnTheWindow, testing::ValuesIn(EvaluationCases));
INSTANTIATE_TEST_SUITE_P(Errors, KeysOnTheWindow, testing::ValuesIn(ErrorCases));

TEST_F(MainWindow, ADoubleClickOnAKeyActsTwiceAndAReleaseOutsideIsNoClick) {
  Press(110, 300);
  Release(110, 300);
  Press(110, 300, true);
  Release(110, 300);
  EXPECT_EQ(Display(), "77");
  Press(110, 300);
  Release(10, 10);
  EXPECT_EQ(Display(), "77");
}

TEST_F(MainWindow, TheErrorBoxShowsTheMessageAndTheKeysGoOn) {
  Keys("5 +- BS");
  EXPECT_EQ(Display(), "-");
  const int releases = platform.window.releases;
  Keys("+");
  ASSERT_EQ(platform.errorBoxes,
            std::vector<std::string>{"Liczmanek: '-' is not a valid floating point value."});
  EXPECT_GT(platform.window.releases, releases);
  EXPECT_EQ(ArithmeticControlWordInForce(), ArithmeticControlWord);
  EXPECT_EQ(Display(), "-");
  Keys("7 + 1 =");
  EXPECT_EQ(Display(), "8");
}

TEST_F(MainWindow, TheRoundButtonsLightUpUnderThePointerAndDecodeOnce) {
  Events().MouseMove(366, 125);
  EXPECT_EQ(Window().HoverControl(), Window().PkX);
  const TDaneItem& lit = *Window().Grafika->FindItem("zam1");
  EXPECT_EQ(lit.Compression(), clNone);
  const TBitmap litPicture = Window().PkX->Picture();
  Events().MouseMove(200, 300);
  EXPECT_NE(Window().PkX->Picture().Pixels(), litPicture.Pixels());
  Events().MouseMove(366, 125);
  EXPECT_EQ(Window().PkX->Picture().Pixels(), litPicture.Pixels());
  Events().MouseLeave();
  EXPECT_EQ(Window().HoverControl(), nullptr);
}

TEST_F(MainWindow, DraggingThePictureOrTheTitleMovesTheWindow) {
  struct Place {
    const char* what;
    int x;
    int y;
    int moves;
  };
  const Place places[] = {
      {"background", 60, 520, 1},
      {"title", 150, 140, 1},
      {"key", 110, 300, 0},
      {"display", 200, 220, 0},
      {"close button", 366, 125, 0},
      {"logo", 383, 300, 0},
      {"shadow's own column", 303, 150, 0},
      {"shadow's own row", 200, 160, 0},
  };
  for (const Place& place : places) {
    const int before = platform.window.moves;
    Press(place.x, place.y);
    Release(place.x, place.y);
    EXPECT_EQ(platform.window.moves - before, place.moves) << place.what;
  }
}

TEST_F(MainWindow, TheLogoOpensTheAddressOnceEvenOnADoubleClick) {
  Click(375, 281);
  Press(391, 467);
  Release(391, 467);
  Press(391, 467, true);
  Release(391, 467);
  EXPECT_EQ(platform.opened.size(), 2u);
  EXPECT_EQ(platform.opened[0], "https://www.zyrafkowo.pl");
  Events().MouseMove(383, 300);
  EXPECT_EQ(platform.window.cursor, TCursor::crHandPoint);
}

TEST_F(MainWindow, MinimisesAndClosesThroughItsRoundButtons) {
  Click(*Window().PkMini);
  EXPECT_EQ(platform.window.minimised, 1);
  EXPECT_FALSE(platform.quit);
  Click(*Window().PkX);
  EXPECT_TRUE(platform.window.destroyed);
  EXPECT_TRUE(platform.quit);
  EXPECT_EQ(platform.exitCode, 0);
}

TEST_F(MainWindow, TheKeyboardChangesNothing) {
  for (char key : std::string("5\r=+")) Events().KeyPress(key);
  EXPECT_EQ(Display(), "0");
}

}  // namespace
