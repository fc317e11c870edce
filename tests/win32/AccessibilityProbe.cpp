// accessibility-probe: a screen reader's view of a window, through Microsoft Active Accessibility
// from another process, for the end-to-end tests. Texts are printed in UTF-8.
//   parts CLASS CAPTION        prints the client area's name, role and rectangle on the screen,
//                              then each child: its id, role, rectangle, states and name
//   hit CLASS CAPTION X Y      prints the child id under that point of the screen (0: none)
//   press CLASS CAPTION CHANGES ID...
//                              does each child's default action, in order; once the system has
//                              said CHANGES times that the first child's name changed and that a
//                              live region changed (or 30 s have passed), and then nothing more for
//                              a while, prints that child's name (the display) and how many times
//                              it said each
#include <windows.h>
// After windows.h, whose types they use.
#include <oleacc.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr DWORD LiveRegionChangedEvent = 0x8019;
// Our own: the IID_IAccessible of mingw's import library is the address of an import thunk.
constexpr IID AccessibleInterface = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

HWND Window(const char* className, const char* caption) { return FindWindowA(className, caption); }

std::string Utf8(BSTR text) {
  if (text == nullptr) return {};
  const int wide = static_cast<int>(SysStringLen(text));
  const int length = WideCharToMultiByte(CP_UTF8, 0, text, wide, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, wide, utf8.data(), length, nullptr, nullptr);
  SysFreeString(text);
  return utf8;
}

VARIANT Child(LONG id) {
  VARIANT child;
  VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

std::string Name(IAccessible& object, LONG id) {
  BSTR name = nullptr;
  return object.get_accName(Child(id), &name) == S_OK ? Utf8(name) : "(no name)";
}

const char* RoleText(LONG role) {
  switch (role) {
    case ROLE_SYSTEM_CLIENT:
      return "client";
    case ROLE_SYSTEM_STATICTEXT:
      return "text";
    case ROLE_SYSTEM_PUSHBUTTON:
      return "button";
    case ROLE_SYSTEM_LINK:
      return "link";
    default:
      return "other";
  }
}

std::string Role(IAccessible& object, LONG id) {
  VARIANT role;
  VariantInit(&role);
  if (object.get_accRole(Child(id), &role) != S_OK || role.vt != VT_I4) return "(no role)";
  return RoleText(role.lVal);
}

std::string States(IAccessible& object, LONG id) {
  VARIANT state;
  VariantInit(&state);
  if (object.get_accState(Child(id), &state) != S_OK || state.vt != VT_I4) return "(no state)";
  std::string states;
  const struct {
    LONG flag;
    const char* name;
  } known[] = {{STATE_SYSTEM_READONLY, "read-only"},
               {STATE_SYSTEM_LINKED, "linked"},
               {STATE_SYSTEM_HOTTRACKED, "hot"},
               {STATE_SYSTEM_PRESSED, "pressed"}};
  for (const auto& [flag, name] : known) {
    if ((state.lVal & flag) != 0) states += states.empty() ? name : std::string(",") + name;
  }
  return states.empty() ? "-" : states;
}

void PrintPlace(IAccessible& object, LONG id) {
  LONG left = 0, top = 0, width = 0, height = 0;
  if (object.accLocation(&left, &top, &width, &height, Child(id)) != S_OK) {
    std::printf(" (no place)");
    return;
  }
  std::printf(" %ld %ld %ld %ld", left, top, width, height);
}

int PrintParts(IAccessible& object) {
  std::printf("%s", Role(object, CHILDID_SELF).c_str());
  PrintPlace(object, CHILDID_SELF);
  std::printf(" %s\n", Name(object, CHILDID_SELF).c_str());
  LONG count = 0;
  if (object.get_accChildCount(&count) != S_OK) return 1;
  for (LONG id = 1; id <= count; ++id) {
    std::printf("%ld %s", id, Role(object, id).c_str());
    PrintPlace(object, id);
    std::printf(" %s %s\n", States(object, id).c_str(), Name(object, id).c_str());
  }
  return 0;
}

int PrintHit(IAccessible& object, LONG x, LONG y) {
  VARIANT hit;
  VariantInit(&hit);
  if (FAILED(object.accHitTest(x, y, &hit))) return 1;
  std::printf("%ld\n", hit.vt == VT_I4 ? hit.lVal : 0L);
  return 0;
}

// What the system said of the window, heard out of its process.
HWND Watched = nullptr;
int NameChanges = 0;
int LiveRegionChanges = 0;

void CALLBACK Heard(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                    DWORD) {
  if (window != Watched || object != OBJID_CLIENT || child != 1) return;
  if (event == EVENT_OBJECT_NAMECHANGE) ++NameChanges;
  if (event == LiveRegionChangedEvent) ++LiveRegionChanges;
}

// Hands the hook what comes until the changes expected have come, for 30 s at most (the presses
// wait in the program's queue, which a loaded machine may empty slowly), and then until nothing
// more comes for a while, so that a change too many is heard too.
void Listen(int expected) {
  const DWORD started = GetTickCount();
  DWORD quietSince = started;
  int heard = NameChanges + LiveRegionChanges;
  for (;;) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    const DWORD now = GetTickCount();
    if (NameChanges + LiveRegionChanges != heard) {
      heard = NameChanges + LiveRegionChanges;
      quietSince = now;
    }
    const bool allCame = NameChanges >= expected && LiveRegionChanges >= expected;
    if (allCame ? now - quietSince >= 700 : now - started >= 30000) return;
    Sleep(10);
  }
}

int Press(IAccessible& object, HWND window, int expected, char** ids, int count) {
  Watched = window;
  const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, LiveRegionChangedEvent,
                                             nullptr, Heard, 0, 0, WINEVENT_OUTOFCONTEXT);
  if (hook == nullptr) return 1;
  int result = 0;
  for (int i = 0; i < count; ++i) {
    if (object.accDoDefaultAction(Child(std::atol(ids[i]))) != S_OK) {
      std::printf("child %s refused its default action\n", ids[i]);
      result = 1;
    }
  }
  Listen(expected);
  UnhookWinEvent(hook);
  std::printf("%s\nname changes: %d\nlive region changes: %d\n", Name(object, 1).c_str(),
              NameChanges, LiveRegionChanges);
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (argc < 4 || (command != "parts" && command != "hit" && command != "press") ||
      (command == "hit" && argc != 6) || (command == "press" && argc < 6)) {
    std::fprintf(stderr,
                 "usage: accessibility-probe parts CLASS CAPTION | hit CLASS CAPTION X Y | press "
                 "CLASS CAPTION CHANGES ID...\n");
    return 2;
  }
  HWND window = Window(argv[2], argv[3]);
  if (window == nullptr) return 1;
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  IAccessible* object = nullptr;
  const HRESULT found =
      AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), AccessibleInterface,
                                 reinterpret_cast<void**>(&object));
  if (found != S_OK || object == nullptr) {
    std::fprintf(stderr, "accessibility-probe: the window has no accessible object (0x%08lx)\n",
                 static_cast<unsigned long>(found));
    return 1;
  }
  int result = 1;
  if (command == "parts") result = PrintParts(*object);
  if (command == "hit") result = PrintHit(*object, std::atol(argv[4]), std::atol(argv[5]));
  if (command == "press") result = Press(*object, window, std::atoi(argv[4]), argv + 5, argc - 5);
  object->Release();
  CoUninitialize();
  std::fflush(stdout);
  return result;
}
