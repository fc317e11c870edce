// The main window built from the real compiled description, on the platform double: creation,
// painting, the mouse, the calculator's keys, the error box, hover pictures, drag, minimise, close.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "app/KeyComponents.h"
#include "app/Zyrafkowo.h"
#include "calc/FloatEnvironment.h"
#include "tests/tables/KeySequenceTables.h"
#include "tests/unit/app/FakePlatform.h"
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
  // The control's centre, on the screen at the window's scale.
  std::pair<int, int> CentreOf(const TControl& control) {
    const TRect rect = Window().ScaledRect(control.BoundsRect());
    return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
  }
  void Click(const TControl& control) {
    const auto [x, y] = CentreOf(control);
    Click(x, y);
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
    const TRect client = Window().ScaledRect(TRect{0, 0, 430, 561});
    FakeCanvas canvas(client.Width(), client.Height(), Window().Scale());
    Events().Paint(canvas);
    return canvas;
  }
  // A committed skin picture.
  static TBitmap SkinPicture(const std::string& file) {
    std::ifstream stream(SKIN_FOLDER "/" + file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
    TMemoryStream memory;
    memory.Write(bytes.data(), bytes.size());
    memory.SetPosition(0);
    TBitmap picture;
    picture.LoadFromStream(memory);
    return picture;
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

struct PlacementCase {
  const char* what;
  TRect primaryScreen;
  TRect virtualDesktop;
  int left;  // where the 430 x 561 window is shown
  int top;
};

void PrintTo(const PlacementCase& placement, std::ostream* os) { *os << placement.what; }

// The window is centred on the primary screen, by integer division, and then raised to the left or
// top edge of the virtual desktop where it would lie beyond it.
class PlacedMainWindow : public MainWindow, public testing::WithParamInterface<PlacementCase> {
 protected:
  void SetUp() override {
    platform.primaryScreen = GetParam().primaryScreen;
    platform.virtualDesktop = GetParam().virtualDesktop;
    MainWindow::SetUp();
  }
};

TEST_P(PlacedMainWindow, IsCentredOnThePrimaryScreenWithinTheDesktop) {
  EXPECT_EQ(application.Run(), -1);
  const TRect& bounds = platform.window.bounds;
  EXPECT_EQ(bounds.Left, GetParam().left);
  EXPECT_EQ(bounds.Top, GetParam().top);
  EXPECT_EQ(bounds.Width(), 430);
  EXPECT_EQ(bounds.Height(), 561);
}

const PlacementCase PlacementCases[] = {
    {"one screen", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, 745, 259},
    // (1024 - 430) / 2 = 297; (600 - 561) / 2 = 19, above the desktop's top edge at 40.
    {"a panel's strip along the top", {0, 0, 1024, 600}, {0, 40, 1024, 600}, 297, 40},
    // (480 - 430) / 2 = 25, left of the desktop's edge at 64; (800 - 561) / 2 = 119.
    {"a panel's strip down the left", {0, 0, 480, 800}, {64, 0, 480, 800}, 64, 119},
    {"a second screen to the left", {0, 0, 1920, 1080}, {-1280, 0, 1920, 1080}, 745, 259},
    {"a second screen above", {0, 0, 1920, 1080}, {0, -1024, 1920, 1080}, 745, 259},
    // (400 - 430) / 2 = -15 and (500 - 561) / 2 = -30, both beyond the edges at 0.
    {"a screen smaller than the window", {0, 0, 400, 500}, {0, 0, 400, 500}, 0, 0},
    // The same, with screens to the left and above: the window stays where centring puts it, the
    // division rounding towards zero (-61 / 2 is -30).
    {"a small screen with others beyond it", {0, 0, 400, 500}, {-1024, -768, 400, 500}, -15, -30},
    {"a small screen, the desktop's edges near it",
     {0, 0, 400, 500},
     {-10, -20, 400, 500},
     -10,
     -20},
};
INSTANTIATE_TEST_SUITE_P(MainWindow, PlacedMainWindow, testing::ValuesIn(PlacementCases));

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

// A key's handler wired to a component that is no key presses nothing: it stops with its message.
TEST_F(MainWindow, AKeysHandlerOnAComponentThatIsNoKeyStops) {
  Keys("5");
  try {
    Window().PkPlusClick(Window().ImgLogo);
    FAIL() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "The component ImgLogo is no key");
  }
  Keys("=");
  EXPECT_EQ(Display(), "5");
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

// The window description with the zlib stream of the skin item "menu" damaged: its header is one
// that zlib refuses, so FormCreate fails where it shows the background.
class MainWindowWithADamagedSkin : public MainWindow {
 protected:
  void SetUp() override {
    std::string bytes = FileBytes(platform.descriptionFile);
    // The item's name, a string of four characters; then its payload after the property's name: a
    // binary value, its length, the count of the bytes that the item holds, then those bytes.
    const std::size_t menu = bytes.find(std::string("\x04\x04\0\0\0menu", 9));
    ASSERT_NE(menu, std::string::npos);
    const std::string property = "\x0AStoredItem\x0A";
    const std::size_t payload = bytes.find(property, menu);
    ASSERT_NE(payload, std::string::npos);
    const std::size_t zlibHeader = payload + property.size() + 8;
    ASSERT_EQ(bytes.substr(zlibHeader, 2), "\x78\xDA");
    bytes[zlibHeader] = '\0';
    platform.description = bytes;
    MainWindow::SetUp();
  }
};

TEST_F(MainWindowWithADamagedSkin, ReportsTheErrorAndStillShowsTheWindowWhoseKeysWork) {
  EXPECT_EQ(platform.errorBoxes, std::vector<std::string>{"Liczmanek: Error."});
  // FormCreate stopped at the background; what it did before stays done.
  EXPECT_TRUE(Window().Tlo->Picture().Empty());
  EXPECT_EQ(Display(), "0");
  EXPECT_EQ(platform.window.className, "TZyrafkowo");
  EXPECT_EQ(platform.window.colourKey, KeyColour);
  EXPECT_EQ(application.Run(), -1);
  EXPECT_TRUE(platform.window.shown);
  EXPECT_EQ(platform.window.bounds, (TRect{745, 259, 1175, 820}));
  Keys("1 2 + 3 =");
  EXPECT_EQ(Display(), "15");
  EXPECT_EQ(platform.errorBoxes.size(), 1u);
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

// Each round button shows its own pictures: the highlighted one under the pointer, the resting one
// off it, as committed in the skin, and on the window as painted.
TEST_F(MainWindow, EachRoundButtonShowsItsLitPictureUnderThePointerAndItsRestingOneOffIt) {
  struct RoundButton {
    const char* what;
    const TImage* button;
    const char* lit;
    const char* resting;
  };
  const RoundButton buttons[] = {
      {"minimise", Window().PkMini, "min_1.bmp", "min_0.bmp"},
      {"close", Window().PkX, "zam_1.bmp", "zam_0.bmp"},
  };
  const auto painted = [&](const TImage& button) {
    const FakeCanvas canvas = Painted();
    std::vector<TRgb> pixels;
    const TRect rect = button.BoundsRect();
    for (int y = rect.Top; y < rect.Bottom; ++y) {
      for (int x = rect.Left; x < rect.Right; ++x) pixels.push_back(canvas.Pixel(x, y));
    }
    return pixels;
  };
  for (const RoundButton& round : buttons) {
    const TBitmap lit = SkinPicture(round.lit);
    const TBitmap resting = SkinPicture(round.resting);
    ASSERT_EQ(lit.Width(), round.button->Width()) << round.what;
    ASSERT_NE(lit.Pixels(), resting.Pixels()) << round.what;
    const auto [x, y] = CentreOf(*round.button);
    Events().MouseMove(x, y);
    ASSERT_EQ(Window().HoverControl(), round.button) << round.what;
    EXPECT_EQ(round.button->Picture().Pixels(), lit.Pixels()) << round.what << " under the pointer";
    EXPECT_EQ(painted(*round.button), lit.Pixels()) << round.what << " under the pointer";
    Events().MouseMove(200, 300);
    EXPECT_EQ(round.button->Picture().Pixels(), resting.Pixels()) << round.what << " off it";
    EXPECT_EQ(painted(*round.button), resting.Pixels()) << round.what << " off it";
  }
}

// The background and the title start the system's move with any mouse button, not only the left;
// nothing else starts it, with any.
class DraggingWithAButton : public MainWindow, public testing::WithParamInterface<TMouseButton> {};

TEST_P(DraggingWithAButton, MovesTheWindowByThePictureOrTheTitle) {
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
    Events().MouseMove(place.x, place.y);
    Events().MouseDown(GetParam(), place.x, place.y, false);
    Events().MouseUp(GetParam(), place.x, place.y);
    EXPECT_EQ(platform.window.moves - before, place.moves) << place.what;
  }
}

std::string ButtonName(const testing::TestParamInfo<TMouseButton>& button) {
  return button.param == TMouseButton::mbLeft    ? "Left"
         : button.param == TMouseButton::mbRight ? "Right"
                                                 : "Middle";
}

INSTANTIATE_TEST_SUITE_P(MainWindow, DraggingWithAButton,
                         testing::Values(TMouseButton::mbLeft, TMouseButton::mbRight,
                                         TMouseButton::mbMiddle),
                         ButtonName);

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

TEST_F(MainWindow, ShowsAScreenReaderItsPartsInAFixedOrder) {
  struct Expected {
    std::size_t index;
    TAccessibleRole role;
    const char* name;
    const TControl* control;
  };
  const auto button = TAccessibleRole::PushButton;
  const Expected expected[] = {
      {0, TAccessibleRole::StaticText, "0", Window().Calc},
      {1, button, "0", Window().Pk0},
      {8, button, "7", Window().Pk7},
      {11, button, "przecinek", Window().PkK},
      {12, button, "cofnij", Window().PkUsun},
      {13, button, "wyczyść", Window().PkWyczysc},
      {14, button, "razy", Window().PkMnoz},
      {15, button, "podzielić", Window().PkDziel},
      {16, button, "minus", Window().PkMinus},
      {17, button, "plus", Window().PkPlus},
      {18, button, "równa się", Window().PkWynik},
      {19, button, "zmiana znaku", Window().PkZnak},
      {20, button, "minimalizuj", Window().PkMini},
      {21, button, "zamknij", Window().PkX},
      {22, TAccessibleRole::Link, "https://www.zyrafkowo.pl", Window().ImgLogo},
  };
  const std::vector<TAccessiblePart> parts = Events().AccessibleParts();
  ASSERT_EQ(parts.size(), 23u);
  for (const Expected& part : expected) {
    EXPECT_EQ(parts[part.index].Role, part.role) << part.index;
    EXPECT_EQ(parts[part.index].Name, part.name) << part.index;
    EXPECT_EQ(parts[part.index].Bounds, part.control->BoundsRect()) << part.index;
    EXPECT_FALSE(parts[part.index].Hot || parts[part.index].Pressed) << part.index;
    EXPECT_EQ(parts[part.index].Live, part.index == 0) << part.index;
  }
  Keys("1 2");
  EXPECT_EQ(Events().AccessibleParts()[0].Name, "12");

  Events().MouseMove(110, 300);
  EXPECT_TRUE(Events().AccessibleParts()[8].Hot);
  Events().MouseDown(TMouseButton::mbLeft, 110, 300, false);
  EXPECT_TRUE(Events().AccessibleParts()[8].Pressed);
  Release(110, 300);
  Events().MouseMove(366, 125);
  EXPECT_TRUE(Events().AccessibleParts()[21].Hot);
  EXPECT_FALSE(Events().AccessibleParts()[8].Hot);
}

TEST_F(MainWindow, AScreenReaderPressesThePartsAsAClickWould) {
  // The keys 1 2 + 3 = are the parts 2 3 17 4 18.
  for (const std::size_t part : {2u, 3u, 17u, 4u, 18u})
    EXPECT_TRUE(Events().PressAccessiblePart(part));
  EXPECT_EQ(Display(), "15");
  EXPECT_EQ(platform.window.liveTexts, (std::vector<std::string>{"0", "1", "12", "3", "15"}));
  EXPECT_FALSE(Events().PressAccessiblePart(0));
  EXPECT_FALSE(Events().PressAccessiblePart(23));

  // An error shows the error box, and the keys go on after it.
  Keys("C");
  for (const std::size_t part : {6u, 19u, 12u, 17u}) Events().PressAccessiblePart(part);
  EXPECT_EQ(platform.errorBoxes,
            std::vector<std::string>{"Liczmanek: '-' is not a valid floating point value."});
  for (const std::size_t part : {8u, 17u, 2u, 18u}) Events().PressAccessiblePart(part);
  EXPECT_EQ(Display(), "8");

  // The pointer's own press is not taken over; where the pointer rests stays lit.
  Events().MouseMove(110, 300);
  Events().MouseDown(TMouseButton::mbLeft, 110, 300, false);
  EXPECT_FALSE(Events().PressAccessiblePart(2));
  Release(110, 300);
  EXPECT_TRUE(Events().PressAccessiblePart(2));
  EXPECT_EQ(Window().HoverControl(), Window().Pk7);
  EXPECT_FALSE(Window().Pk1->Hot());

  EXPECT_TRUE(Events().PressAccessiblePart(22));
  EXPECT_EQ(platform.opened, std::vector<std::string>{"https://www.zyrafkowo.pl"});
  EXPECT_TRUE(Events().PressAccessiblePart(20));
  EXPECT_EQ(platform.window.minimised, 1);
  EXPECT_TRUE(Events().PressAccessiblePart(21));
  EXPECT_TRUE(platform.window.destroyed);
  EXPECT_TRUE(platform.quit);
}

// The window at another density: the same layout, scaled; the same rules of the mouse.
class ScaledMainWindow : public MainWindow, public testing::WithParamInterface<double> {
 protected:
  void SetUp() override {
    platform.scale = GetParam();
    MainWindow::SetUp();
  }
};

TEST_P(ScaledMainWindow, IsTheLayoutScaledWithItsLettersAndItsKeysWork) {
  const double scale = GetParam();
  const int width = static_cast<int>(std::lround(430 * scale));
  const int height = static_cast<int>(std::lround(561 * scale));
  EXPECT_EQ(platform.window.bounds, (TRect{0, 0, width, height}));
  EXPECT_EQ(application.Run(), -1);
  EXPECT_EQ(platform.window.bounds.Width(), width);
  EXPECT_EQ(platform.window.bounds.Height(), height);
  EXPECT_EQ(platform.window.bounds.Left, (1920 - width) / 2);

  const FakeCanvas canvas = Painted();
  EXPECT_EQ(canvas.Pixel(0, 0), KeyColour);
  ASSERT_EQ(canvas.texts.size(), 3u);
  EXPECT_EQ(canvas.texts[2].font.Height, std::lround(21 * scale));
  EXPECT_EQ(canvas.texts[0].font.Height, std::lround(16 * scale));

  Keys("1 2 + 3 =");
  EXPECT_EQ(Display(), "15");
  const TRect close = Window().ScaledRect(Window().PkX->BoundsRect());
  Events().MouseMove(close.Left, close.Top + close.Height() / 2);
  EXPECT_EQ(Window().HoverControl(), Window().PkX);
  Events().MouseMove(close.Left - 1, close.Top + close.Height() / 2);
  EXPECT_NE(Window().HoverControl(), Window().PkX);
}

// Every pixel of the screen belongs to the control painted on it: hit-testing maps a point back
// to the layout through the same rounded edges that the painting uses.
TEST_P(ScaledMainWindow, APointOfTheScreenHitsTheControlPaintedThere) {
  for (TControl* control : Window().Controls()) {
    const TRect rect = Window().ScaledRect(control->BoundsRect());
    EXPECT_EQ(Window().ToLayout(rect.Left), control->Left()) << control->Name();
    EXPECT_EQ(Window().ToLayout(rect.Right - 1), control->Left() + control->Width() - 1)
        << control->Name();
    EXPECT_EQ(Window().ToLayout(rect.Top), control->Top()) << control->Name();
    EXPECT_EQ(Window().ToLayout(rect.Bottom - 1), control->Top() + control->Height() - 1)
        << control->Name();
  }
  for (int screen = -3; screen < 1700; ++screen) {
    const TRect pixel = Window().ScaledRect(TRect{Window().ToLayout(screen), 0, 0, 0});
    const TRect next = Window().ScaledRect(TRect{Window().ToLayout(screen) + 1, 0, 0, 0});
    ASSERT_LE(pixel.Left, screen) << screen;
    ASSERT_GT(next.Left, screen) << screen;
  }
}

// A third breaks where the line is full and shows whole; 40 typed digits show their last two lines.
TEST_P(ScaledMainWindow, TheDisplayKeepsItsTwoLines) {
  const auto shown = [&] {
    std::string text;
    const auto lines = DisplayLines(Painted());
    for (const auto& line : lines) text += std::get<0>(line);
    return std::make_pair(lines.size(), text);
  };
  Keys("1 / 3 =");
  EXPECT_EQ(shown(), std::make_pair(std::size_t{2}, std::string("0,333333333333333")));
  const std::string digits = "1234567890123456789012345678901234567890";
  Keys("C " + digits);
  const auto [lines, text] = shown();
  EXPECT_EQ(lines, 2u);
  EXPECT_LT(text.size(), digits.size());
  EXPECT_EQ(text, digits.substr(digits.size() - text.size()));
}

TEST_P(ScaledMainWindow, AScreenReaderFindsThePartsWhereTheyArePaintedAndPressesThem) {
  const std::vector<TAccessiblePart> parts = Events().AccessibleParts();
  ASSERT_EQ(parts.size(), 23u);
  EXPECT_EQ(parts[8].Bounds, Window().ScaledRect(Window().Pk7->BoundsRect()));
  EXPECT_EQ(parts[22].Bounds, Window().ScaledRect(Window().ImgLogo->BoundsRect()));
  for (const std::size_t part : {2u, 3u, 17u, 4u, 18u})
    EXPECT_TRUE(Events().PressAccessiblePart(part));
  EXPECT_EQ(Display(), "15");
}

INSTANTIATE_TEST_SUITE_P(Densities, ScaledMainWindow, testing::Values(1.25, 1.5, 2.0, 3.0));

// At twice the density the window shows the skin drawn for it, pixel for pixel, and the round
// buttons their own; at 1 again, the skin of today.
TEST_F(MainWindow, AtTwiceTheDensityShowsTheSkinDrawnForIt) {
  Events().ScaleChanged(2.0);
  const TBitmap skin = SkinPicture("okno_2x.bmp");
  ASSERT_EQ(skin.Width(), 860);
  const TBitmap close = SkinPicture("zam_0_2x.bmp");
  const TRect closeRect = Window().ScaledRect(Window().PkX->BoundsRect());
  ASSERT_EQ(close.Width(), closeRect.Width());
  FakeCanvas canvas = Painted();
  for (int y = 0; y < skin.Height(); ++y) {
    for (int x = 0; x < skin.Width(); ++x) {
      const TRgb expected = closeRect.Contains(x, y)
                                ? close.Pixel(x - closeRect.Left, y - closeRect.Top)
                                : skin.Pixel(x, y);
      ASSERT_EQ(canvas.Pixel(x, y), expected) << x << "," << y;
    }
  }
  Events().MouseMove(closeRect.Left + 40, closeRect.Top + 50);
  ASSERT_EQ(Window().HoverControl(), Window().PkX);
  canvas = Painted();
  const TBitmap lit = SkinPicture("zam_1_2x.bmp");
  EXPECT_EQ(canvas.Pixel(closeRect.Left + 40, closeRect.Top + 50), lit.Pixel(40, 50));

  Events().ScaleChanged(1.0);
  canvas = Painted();
  EXPECT_EQ(canvas.Pixel(200, 300), Window().Tlo->Picture().Pixel(200, 300));
  EXPECT_EQ(canvas.texts.at(2).font.Height, 21);
}

// Above scale 1 only the pictures for twice the density are decoded, at every hover too; at 1
// again only those for 1.
TEST_F(MainWindow, DecodesOnlyThePicturesForTheDensityItDrawsAt) {
  Events().ScaleChanged(2.0);
  EXPECT_TRUE(Window().Tlo->Picture().Empty());
  EXPECT_EQ(Window().Tlo->PictureAtTwice().Pixels(), SkinPicture("okno_2x.bmp").Pixels());
  const auto [x, y] = CentreOf(*Window().PkX);
  Events().MouseMove(x, y);
  ASSERT_EQ(Window().HoverControl(), Window().PkX);
  EXPECT_TRUE(Window().PkX->Picture().Empty());
  EXPECT_EQ(Window().PkX->PictureAtTwice().Pixels(), SkinPicture("zam_1_2x.bmp").Pixels());
  EXPECT_EQ(Window().PkX->BoundsRect().Width(), SkinPicture("zam_1.bmp").Width());
  Events().ScaleChanged(1.0);
  EXPECT_EQ(Window().PkX->Picture().Pixels(), SkinPicture("zam_1.bmp").Pixels());
  EXPECT_TRUE(Window().PkX->PictureAtTwice().Empty());
  EXPECT_TRUE(Window().Tlo->PictureAtTwice().Empty());
  EXPECT_TRUE(platform.errorBoxes.empty());
}

// Made on a screen of any density, the window decodes each picture it shows once, at the density
// it draws it at: before the window tells the density none is decoded, only sized, and after it
// holds the picture for 1 at scale 1, only the one for twice above.
class MainWindowStartingAt : public MainWindow, public testing::WithParamInterface<double> {
 protected:
  struct Shown {
    const char* what;
    const TImage* image;
    const char* atOne;
    const char* atTwice;
  };
  std::vector<Shown> ShownPictures() {
    return {{"background", Window().Tlo, "okno.bmp", "okno_2x.bmp"},
            {"close", Window().PkX, "zam_0.bmp", "zam_0_2x.bmp"},
            {"minimise", Window().PkMini, "min_0.bmp", "min_0_2x.bmp"}};
  }
  void SetUp() override {
    platform.scale = GetParam();
    platform.onWindowAskedFor = [this] {
      for (const Shown& shown : ShownPictures()) {
        EXPECT_TRUE(shown.image->Picture().Empty()) << shown.what;
        EXPECT_TRUE(shown.image->PictureAtTwice().Empty()) << shown.what;
        EXPECT_EQ(shown.image->Width(), SkinPicture(shown.atOne).Width()) << shown.what;
        EXPECT_EQ(shown.image->Height(), SkinPicture(shown.atOne).Height()) << shown.what;
      }
      ++windowsAskedFor;
    };
    MainWindow::SetUp();
  }
  int windowsAskedFor = 0;
};

TEST_P(MainWindowStartingAt, DecodesEachPictureOnceAtTheDensityItDrawsAt) {
  ASSERT_EQ(windowsAskedFor, 1);
  const bool twice = GetParam() > 1.0;
  for (const Shown& shown : ShownPictures()) {
    const TBitmap expected = SkinPicture(twice ? shown.atTwice : shown.atOne);
    const TBitmap& held = twice ? shown.image->PictureAtTwice() : shown.image->Picture();
    EXPECT_EQ(held.Pixels(), expected.Pixels()) << shown.what;
    EXPECT_TRUE((twice ? shown.image->Picture() : shown.image->PictureAtTwice()).Empty())
        << shown.what;
  }
  // The background, decoded into its picture, is not held inflated in the store beside it.
  EXPECT_NE(Window().Grafika->FindItem("menu")->Compression(), clNone);
  const FakeCanvas canvas = Painted();
  if (GetParam() == 2.0) {
    const TBitmap skin = SkinPicture("okno_2x.bmp");
    EXPECT_EQ(canvas.Pixel(400, 600), skin.Pixel(400, 600));
  } else if (GetParam() == 1.0) {
    EXPECT_EQ(canvas.Pixel(200, 300), SkinPicture("okno.bmp").Pixel(200, 300));
  }
  EXPECT_TRUE(platform.errorBoxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Densities, MainWindowStartingAt, testing::Values(1.0, 1.5, 2.0));

// A damaged background at start-up above scale 1: the error box, then the window shown, its keys
// working, as at scale 1.
class MainWindowWithADamagedSkinAtTwice : public MainWindowWithADamagedSkin {
 protected:
  void SetUp() override {
    platform.scale = 2.0;
    MainWindowWithADamagedSkin::SetUp();
  }
};

TEST_F(MainWindowWithADamagedSkinAtTwice, ReportsTheErrorAndStillShowsTheWindowWhoseKeysWork) {
  ASSERT_FALSE(platform.errorBoxes.empty());
  for (const std::string& box : platform.errorBoxes) EXPECT_EQ(box, "Liczmanek: Error.");
  const std::size_t boxes = platform.errorBoxes.size();
  EXPECT_TRUE(Window().Tlo->Picture().Empty());
  EXPECT_TRUE(Window().Tlo->PictureAtTwice().Empty());
  EXPECT_EQ(application.Run(), -1);
  EXPECT_TRUE(platform.window.shown);
  EXPECT_EQ(platform.window.bounds, (TRect{530, 0, 1390, 1122}));
  Keys("1 2 + 3 =");
  EXPECT_EQ(Display(), "15");
  EXPECT_EQ(platform.errorBoxes.size(), boxes);
}

// A shell that fetches the pictures for twice the density gives them when it has them: until then
// the window is resampled from the skin for 1, after that it shows the skin drawn for 2.
class MainWindowWithPicturesLater : public MainWindow {
 protected:
  void SetUp() override {
    platform.apartFile.clear();
    MainWindow::SetUp();
  }
};

TEST_F(MainWindowWithPicturesLater, ShowsTheSkinForTwiceOnceTheShellHasIt) {
  Events().ScaleChanged(2.0);
  const TBitmap skin = SkinPicture("okno_2x.bmp");
  const auto differing = [&] {
    const FakeCanvas canvas = Painted();
    int count = 0;
    for (int y = 0; y < skin.Height(); ++y) {
      for (int x = 0; x < skin.Width(); ++x) count += canvas.Pixel(x, y) != skin.Pixel(x, y);
    }
    return count;
  };
  EXPECT_GT(differing(), 10000);
  platform.apartFile = PROGRAM_DESCRIPTION "/grafika-2x.bin";
  Events().ScaleChanged(1.0);
  Events().ScaleChanged(2.0);
  EXPECT_EQ(differing(), 0);
  EXPECT_TRUE(platform.errorBoxes.empty());
}

}  // namespace
