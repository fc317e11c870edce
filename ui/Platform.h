// What the widget layer needs of the system, and nothing more: it exists so that the code that
// builds and runs the window names no windowing API. Each shell under platform/ implements it;
// the tests implement it with a double that records what would be shown.
//
// Three calls may end before the user has acted, because a shell may be unable to block (a browser
// never can): the error box, the system move and the message loop. The portable code is
// correct either way: it does nothing after these calls that depends on what the user did. While
// an error box is open nothing else of the program may react; keeping every other input from the
// program until OK is the job of the shell that shows the box.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Geometry.h"

class TCanvas;

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

enum class TCursor { crDefault, crHandPoint };

// What a part of the window is to assistive technology.
enum class TAccessibleRole { StaticText, PushButton, Link };

// A part of the window as a screen reader finds it: what it is, its name in UTF-8 (a text says
// what it shows), where it is in the client area, in the screen's pixels, how the pointer left it,
// and whether it is the window's live region.
struct TAccessiblePart {
  TAccessibleRole Role = TAccessibleRole::StaticText;
  std::string Name;
  TRect Bounds;
  bool Hot = false;
  bool Pressed = false;
  bool Live = false;
};

// What a native window tells its form. Coordinates are in the window's client area, in the
// screen's pixels: the form maps them back to its layout's.
class TWindowEvents {
 public:
  virtual ~TWindowEvents() = default;
  virtual void Paint(TCanvas& canvas) = 0;
  // Makes, at least `pixels` of it at a time where there is so much, what the next paint needs
  // (resampled pictures), for a shell that must not be held up long by one paint; true once the
  // paint needs nothing more. A paint makes itself what was not prepared.
  virtual bool PreparePaint(std::size_t) { return true; }
  virtual void MouseMove(int x, int y) = 0;
  // `doubleClick`: the second press of a double-click.
  virtual void MouseDown(TMouseButton button, int x, int y, bool doubleClick) = 0;
  virtual void MouseUp(TMouseButton button, int x, int y) = 0;
  // The pointer left the window.
  virtual void MouseLeave() = 0;
  virtual void KeyPress(char& key) = 0;
  // The system asks the window to close.
  virtual void CloseQuery() = 0;
  // The density of the window's screen, as a scale of the layout's pixels (1 at 96 dpi): the form
  // draws at it from now on, its pictures and letters that much larger. Told once as the window is
  // made, before it has a size (the form then sizes it), and again when the window is on a screen
  // of another density, the shell having sized it for that.
  virtual void ScaleChanged(double scale) = 0;
  // The parts that assistive technology finds, always the same ones in the same order.
  virtual std::vector<TAccessiblePart> AccessibleParts() = 0;
  // Assistive technology presses a part, as a click on it would; false for a part that is no
  // button or link, or that cannot be pressed now.
  virtual bool PressAccessiblePart(std::size_t index) = 0;
};

// A top-level window without frame, caption bar or system menu, with its own taskbar button.
class TNativeWindow {
 public:
  virtual ~TNativeWindow() = default;
  virtual void SetBounds(const TRect& bounds) = 0;
  virtual void Show() = 0;
  virtual void Invalidate() = 0;
  virtual void CaptureMouse() = 0;
  virtual void ReleaseMouse() = 0;
  virtual void SetCursor(TCursor cursor) = 0;
  // Cuts every pixel of `colour` out of the window; false when the system cannot.
  virtual bool ApplyColourKey(TRgb colour) = 0;
  // The system's move of the window with the pointer, as by a caption bar. May return at once,
  // the move going on without the program, or only when it has ended.
  virtual void StartSystemMove() = 0;
  virtual void Minimise() = 0;
  virtual void Destroy() = 0;
  // The text of the window's live region (a calculator's display) is now `text`, in UTF-8: what a
  // screen reader says without being asked. Told once when the window is made, then at every
  // change, with the text that the change left; the shell keeps it and shows it to assistive
  // technology, or to whoever reads its output.
  virtual void LiveTextChanged(const std::string& text) = 0;
};

class TPlatform {
 public:
  virtual ~TPlatform() = default;
  // The platform's own preparations, before any window: the first step of the program.
  virtual void Initialize() {}
  // The window's class is named after the form's class; its caption is in code page 1250, as the
  // description holds it and as Windows's own calls take it. The window tells `events` its density
  // before this returns.
  virtual std::unique_ptr<TNativeWindow> CreateNativeWindow(const std::string& className,
                                                            const std::string& caption,
                                                            TWindowEvents& events) = 0;
  virtual TRect PrimaryScreen() const = 0;
  // Whether the system places the window itself, as a page places its canvas: the form then asks
  // for no place, and gives the window its size at each density it is told.
  virtual bool PlacesWindows() const { return false; }
  virtual TRect VirtualDesktop() const = 0;
  // The modal error box: a stop icon, one OK button, its texts in code page 1250. May return
  // before OK is pressed (see above).
  virtual void ShowErrorBox(const std::string& caption, const std::string& text) = 0;
  // Opens an address with the shell; the result is not reported.
  virtual void OpenAddress(const std::string& address) = 0;
  // A resource of the program file by name, as raw bytes, not copied: valid while the platform
  // lasts and until the same resource is asked for again; empty when there is none.
  virtual std::string_view Resource(const std::string& name) = 0;
  // Runs the message loop until Quit and gives the exit code. A shell that cannot block (a browser)
  // returns at once, before the program ends, and keeps the program alive itself.
  virtual int Run() = 0;
  virtual void Quit(int exitCode) = 0;
};
