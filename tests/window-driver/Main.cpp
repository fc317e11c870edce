// window-driver: drives the program's real window on the X display for the tests, as a person
// would, with the keys' places taken from the window's parts; usage below. A check that fails
// says so on standard output, one line each, and ends with status 1; a usage error with 2.
#include <chrono>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/window-driver/Deadline.h"
#include "tests/window-driver/Driver.h"
#include "tests/window-driver/ErrorBox.h"
#include "tests/window-driver/KeystrokeTable.h"
#include "tests/window-driver/Pictures.h"

namespace {

const char* const Usage =
    "usage: window-driver [--parts FILE] [--scale S] [--window ID] COMMAND ARGUMENTS\n"
    "  window CAPTION            waits for a window so captioned; prints ID X Y WIDTH HEIGHT\n"
    "  where                     prints the window's X Y WIDTH HEIGHT\n"
    "  point PLACE               prints the place's X Y on the screen\n"
    "  rect PART                 prints the part's LEFT TOP WIDTH HEIGHT in the window\n"
    "  scaled L T W H            prints the layout's rectangle at the scale, L T W H\n"
    "  input STEP...             move PLACE, to X Y, by DX DY, down B, up B, click B,\n"
    "                            double B MS (two clicks MS apart), key K (an X keysym)\n"
    "  press TOKEN...            clicks the keys\n"
    "  shot PART FILE            saves the part's picture (PART window: the whole window)\n"
    "  same FILE FILE            whether two pictures are the same\n"
    "  look PART same|other REFERENCE FILE   waits until the part shows so, saved as FILE\n"
    "  pixel PLACE               prints the colour shown there, #rrggbb\n"
    "  painted PLACE             waits until the place shows a colour other than black\n"
    "  at X Y                    waits until the window is at X Y\n"
    "  follows X Y               the same, nudging the pointer for a window manager's move\n"
    "  settle RESTING            returns once the program has handled its input (RESTING: the\n"
    "                            close button's picture with the pointer off it)\n"
    "  table RESTING FOLDER      clicks the keystroke tables' rows, pictures kept in FOLDER\n"
    "  box showing|shown|gone    whether the error box shows; waits for it to show or close\n"
    "  beside-box PLACE          whether the place lies beside the error box\n"
    "  box-picture TEXT FOLDER   waits for the box to show the X11 shell's picture of TEXT;\n"
    "                            prints where its OK is\n";

// Tells a wrongly written command line from other errors: main prints the usage text for this type
// only.
struct TUsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The whole text has to be the number: "12px" stops at 2 of 4 characters and is a usage error.
// Text that starts with no number, or one too large for an int, makes stoi throw its own
// exception, which main reports without the usage text.
int ToInt(const std::string& text) {
  std::size_t end = 0;
  const int value = std::stoi(text, &end);
  if (end != text.size()) throw TUsageError("'" + text + "' is no whole number");
  return value;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::size_t start = 0;
  // Runs of spaces give no empty words. After the last word `end` is npos, substr takes the rest
  // of the text, and the next search from npos finds nothing, which ends the loop.
  while ((start = text.find_first_not_of(' ', start)) != std::string::npos) {
    const auto end = text.find(' ', start);
    words.push_back(text.substr(start, end - start));
    start = end;
  }
  return words;
}

void Need(const std::vector<std::string>& arguments, std::size_t count) {
  if (arguments.size() != count) throw TUsageError("wrong number of arguments");
}

// Gives true when there was something to report, so callers negate it to get a check's result.
bool Fails(const std::vector<std::string>& failures) {
  for (const std::string& failure : failures) std::cout << "FAIL: " << failure << '\n';
  return !failures.empty();
}

// Carries out the steps as it reads them, so those before a faulty step have already been sent
// when the error is thrown. Each branch moves `i` past the arguments it used and the loop adds one
// for the step's own name: in "move 7 click 1" `i` goes from 0 to 1 and then to 2, where "click"
// stands.
void Input(TDriver& driver, const std::vector<std::string>& steps) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const std::string& step = steps[i];
    const auto argument = [&](std::size_t n) -> const std::string& {
      // Checked here for all steps, so that a list ending in the middle of a step is a usage error
      // and not a read past the end.
      if (i + n >= steps.size()) throw TUsageError("the step '" + step + "' wants more");
      return steps[i + n];
    };
    TScreen& screen = driver.Screen();
    if (step == "move") {
      driver.MoveTo(argument(1));
      i += 1;
    } else if (step == "to") {
      screen.MoveTo(ToInt(argument(1)), ToInt(argument(2)));
      i += 2;
    } else if (step == "by") {
      screen.MoveBy(ToInt(argument(1)), ToInt(argument(2)));
      i += 2;
    } else if (step == "down" || step == "up") {
      screen.Button(ToInt(argument(1)), step == "down");
      i += 1;
    } else if (step == "click") {
      // Pressed and released with no pause, wherever the pointer happens to be; the driver's own
      // Click moves to a place first and waits between the events.
      screen.Button(ToInt(argument(1)), true);
      screen.Button(ToInt(argument(1)), false);
      i += 1;
    } else if (step == "double") {
      const int button = ToInt(argument(1));
      screen.Button(button, true);
      screen.Button(button, false);
      // The pause runs from the first click's release to the second one's press.
      std::this_thread::sleep_for(std::chrono::milliseconds(ToInt(argument(2))));
      screen.Button(button, true);
      screen.Button(button, false);
      i += 2;
    } else if (step == "key") {
      screen.Key(argument(1));
      i += 1;
    } else {
      throw TUsageError("unknown step '" + step + "'");
    }
  }
}

// Whether the window is at X Y; said in `seen` when not.
bool WindowAt(TDriver& driver, int x, int y, std::string& seen) {
  // A window that is gone throws here, which ends the wait around this call at once instead of at
  // the deadline.
  const TRect place = driver.WindowPlace();
  seen = "the window at " + std::to_string(place.Left) + "," + std::to_string(place.Top);
  return place.Left == x && place.Top == y;
}

// The keystroke table: each row's expected display typed after C, then its sequence after C, the
// two displays the same to the pixel.
bool Table(TDriver& driver, const TRasterImage& resting, const std::string& folder) {
  // Rows have to be clicked in the order given, typing before sequence, because RowsToClick tried
  // them that way on one calculator whose state carries over from row to row.
  const auto rows = RowsToClick();
  std::vector<std::string> failures;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const TTableRow& row = rows[i];
    const std::string name = folder + "/row-" + std::to_string(i + 1);
    // Clicks C and the tokens, then settles before taking the picture, since a picture taken
    // sooner could show a display not yet painted. A failure to settle is noted and the table goes
    // on.
    const auto display = [&](const std::string& tokens) {
      std::vector<std::string> keys = Words(tokens);
      keys.insert(keys.begin(), "C");
      driver.Press(keys);
      for (const std::string& failure : driver.Settle(resting)) failures.push_back(failure);
      return driver.Shot("display");
    };
    const TRasterImage expected = display(row.Typing);
    const TRasterImage shown = display(row.Sequence);
    // Pictures are kept only for rows that differ, numbered from 1.
    if (DifferingPixels(expected, shown) != 0) {
      WritePicture(expected, name + "-expected.ppm");
      WritePicture(shown, name + "-shown.ppm");
      failures.push_back("the display after " + row.Sequence + " differs from " + row.Display +
                         " typed as " + row.Typing + " (see " + name + "-expected.ppm and " + name +
                         "-shown.ppm)");
    }
  }
  // Written to standard error, which leaves standard output to the failures.
  std::cerr << "window-driver: " << rows.size() << " rows of the keystroke tables clicked\n";
  return !Fails(failures);
}

// Carries out one command. False means that a check did not hold and becomes status 1; misuse and
// missing windows are thrown instead. Commands that only print or act fall through to the true at
// the end.
bool Run(TScreen& screen, TDriver& driver, const std::string& command,
         const std::vector<std::string>& arguments) {
  int x = 0, y = 0;
  if (command == "window") {
    Need(arguments, 1);
    std::optional<TWindowId> window;
    // The condition leaves the id in `window` for use after the wait, and it holds only once the
    // window has a place as well as the caption.
    if (!WaitFor("a window captioned " + arguments[0], [&](std::string&) {
          window = screen.FindWindow(arguments[0]);
          return window && screen.PlaceOf(*window);
        })) {
      return false;
    }
    const TRect place = *screen.PlaceOf(*window);
    std::cout << *window << ' ' << place.Left << ' ' << place.Top << ' ' << place.Width() << ' '
              << place.Height() << '\n';
  } else if (command == "where") {
    Need(arguments, 0);
    const TRect place = driver.WindowPlace();
    std::cout << place.Left << ' ' << place.Top << ' ' << place.Width() << ' ' << place.Height()
              << '\n';
  } else if (command == "point") {
    Need(arguments, 1);
    driver.PointOf(arguments[0], x, y);
    std::cout << x << ' ' << y << '\n';
  } else if (command == "rect") {
    Need(arguments, 1);
    // Taken from the parts alone, so this command needs no window id.
    const TRect rect = driver.PartRect(arguments[0]);
    std::cout << rect.Left << ' ' << rect.Top << ' ' << rect.Width() << ' ' << rect.Height()
              << '\n';
  } else if (command == "scaled") {
    Need(arguments, 4);
    const int left = ToInt(arguments[0]), top = ToInt(arguments[1]);
    // Width and height become edges before scaling: 10 20 30 40 is scaled as the edges 10,20 and
    // 40,60, and the printed size is the distance between the scaled edges.
    const TRect rect = ScaledRect(
        TRect{left, top, left + ToInt(arguments[2]), top + ToInt(arguments[3])}, driver.Scale());
    std::cout << rect.Left << ' ' << rect.Top << ' ' << rect.Width() << ' ' << rect.Height()
              << '\n';
  } else if (command == "input") {
    Input(driver, arguments);
  } else if (command == "press") {
    driver.Press(arguments);
  } else if (command == "shot") {
    Need(arguments, 2);
    WritePicture(driver.Shot(arguments[0]), arguments[1]);
  } else if (command == "same") {
    Need(arguments, 2);
    const long differing = DifferingPixels(ReadPicture(arguments[0]), ReadPicture(arguments[1]));
    if (differing != 0) {
      std::cout << arguments[1] << " differs from " << arguments[0] << " in " << differing
                << " pixels\n";
    }
    return differing == 0;
  } else if (command == "look") {
    Need(arguments, 4);
    // Checked before the wait, since any other word would be taken as "other" in the comparison
    // below.
    if (arguments[1] != "same" && arguments[1] != "other") throw TUsageError("same or other?");
    const TRasterImage reference = ReadPicture(arguments[2]);
    return WaitFor(
        arguments[0] + " to look " + (arguments[1] == "same" ? "as " : "unlike ") + arguments[2],
        [&](std::string& seen) {
          const TRasterImage now = driver.Shot(arguments[0]);
          // Saved on every try, so the file holds the look that ended the wait or the last one
          // before the deadline.
          WritePicture(now, arguments[3]);
          const long differing = DifferingPixels(reference, now);
          seen = arguments[3] + " differs from " + arguments[2] + " in " +
                 std::to_string(differing) + " pixels";
          // True when both sides agree: 0 differing pixels satisfy "same", and 5 satisfy "other".
          return (differing == 0) == (arguments[1] == "same");
        });
  } else if (command == "pixel" || command == "painted") {
    Need(arguments, 1);
    const auto colour = [&] {
      // The point is worked out again on each call, so that a wait keeps to the place while the
      // window moves.
      driver.PointOf(arguments[0], x, y);
      const TRgb pixel = screen.Grab(TRect{x, y, x + 1, y + 1}).At(0, 0);
      // Room for the # sign, six hexadecimal digits and the closing zero.
      char text[8];
      std::snprintf(text, sizeof text, "#%06x", pixel);
      return std::string(text);
    };
    if (command == "pixel") {
      std::cout << colour() << '\n';
      return true;
    }
    return WaitFor(arguments[0] + " painted", [&](std::string& seen) {
      seen = arguments[0] + " shows " + colour();
      // The last seven characters of the message are the colour itself, so the test and the
      // printed text come from the same look at the screen.
      return seen.substr(seen.size() - 7) != "#000000";
    });
  } else if (command == "at" || command == "follows") {
    Need(arguments, 2);
    const int left = ToInt(arguments[0]), top = ToInt(arguments[1]);
    return WaitFor("the window at " + arguments[0] + "," + arguments[1], [&](std::string& seen) {
      if (WindowAt(driver, left, top, seen)) return true;
      // A window manager's move that began after the pointer's last motion waits for the next.
      if (command == "follows") {
        // One pixel to the right and back, so the pointer makes a motion yet ends where it was,
        // ready for the next try.
        screen.MoveBy(1, 0);
        screen.MoveBy(-1, 0);
      }
      return false;
    });
  } else if (command == "settle") {
    Need(arguments, 1);
    return !Fails(driver.Settle(ReadPicture(arguments[0])));
  } else if (command == "table") {
    Need(arguments, 2);
    return Table(driver, ReadPicture(arguments[0]), arguments[1]);
  } else if (command == "box") {
    Need(arguments, 1);
    // Answers at once from what shows now; the other two words wait.
    if (arguments[0] == "showing") return screen.FindWindow("Liczmanek").has_value();
    if (arguments[0] != "shown" && arguments[0] != "gone") throw TUsageError("shown or gone?");
    return WaitForErrorBox(screen, arguments[0] == "shown");
  } else if (command == "beside-box") {
    Need(arguments, 1);
    driver.PointOf(arguments[0], x, y);
    return BesideErrorBox(screen, x, y);
  } else if (command == "box-picture") {
    Need(arguments, 2);
    std::optional<std::pair<int, int>> ok;
    const bool drawn = WaitForErrorBoxPicture(screen, arguments[0], arguments[1], ok);
    // Printed even when the picture never matched, as long as a box was seen, so output here
    // doesn't mean success; the status tells.
    if (ok) std::cout << ok->first << ' ' << ok->second << '\n';
    return drawn;
  } else {
    throw TUsageError("unknown command '" + command + "'");
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  try {
    std::string partsFile;
    double scale = 1;
    std::optional<TWindowId> window;
    std::size_t at = 0;
    // Options come in pairs before the command. For "--scale 2 where" `at` goes from 0 to 2 and
    // stops at "where", and what follows is the command's arguments. An option with no value after
    // it ends the loop and is taken for the command.
    for (; at + 1 < arguments.size() && arguments[at].rfind("--", 0) == 0; at += 2) {
      const std::string& value = arguments[at + 1];
      if (arguments[at] == "--parts") {
        partsFile = value;
      } else if (arguments[at] == "--scale") {
        scale = std::stod(value);
      } else if (arguments[at] == "--window") {
        // Base 0 lets the id be written in decimal or, with 0x in front, in hexadecimal.
        window = static_cast<TWindowId>(std::stoul(value, nullptr, 0));
      } else {
        throw TUsageError("unknown option '" + arguments[at] + "'");
      }
    }
    if (at >= arguments.size()) throw TUsageError("no command");
    // Declared before the driver, which keeps a reference to it, so it is destroyed after the
    // driver.
    TScreen screen;
    // With no parts file the list is empty, which is enough for commands that name no part.
    TDriver driver(screen, partsFile.empty() ? std::vector<TPart>{} : ReadParts(partsFile), scale,
                   window);
    return Run(screen, driver, arguments[at],
               std::vector<std::string>(arguments.begin() + at + 1, arguments.end()))
               ? 0
               : 1;
  } catch (const TUsageError& error) {
    std::cerr << Usage << "window-driver: " << error.what() << '\n';
    return 2;
  } catch (const std::exception& error) {
    // Also reached when the window or the error box is missing where one is required, so such a
    // run ends with 2 and not with a failed check's 1.
    std::cerr << "window-driver: " << error.what() << '\n';
    return 2;
  }
}
