// The window's accessible object: its parts' names, roles, states and places for a screen reader,
// hit testing, navigation, and the press of a part.
#include "platform/win32/AccessibleWindow.h"

#include <vector>

#include "platform/win32/SystemFunction.h"
#include "platform/win32/SystemLibrary.h"

namespace {

constexpr IID UnknownInterface = {
    0x00000000, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr IID DispatchInterface = {
    0x00020400, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// What a call on an object whose window has gone answers.
constexpr HRESULT Disconnected = RPC_E_DISCONNECTED;

std::wstring Wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int length =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
  return wide;
}

// A text handed to the client, which frees it: allocated by the system's string allocator, looked
// up when first needed so that the program does not load it at start.
HRESULT Text(const std::wstring& text, BSTR* out) {
  using SysAllocStringLen = BSTR(WINAPI*)(const OLECHAR*, UINT);
  static const auto allocate =
      SystemFunction<SysAllocStringLen>(LoadSystemLibrary("oleaut32.dll"), "SysAllocStringLen");
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  if (allocate == nullptr) return E_FAIL;
  *out = allocate(text.data(), static_cast<UINT>(text.size()));
  return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

// Nothing to give: the out text is empty and the answer S_FALSE.
HRESULT NoText(BSTR* out) {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  return S_FALSE;
}

void SetNumber(VARIANT* out, LONG value) {
  out->vt = VT_I4;
  out->lVal = value;
}

LONG RoleOf(TAccessibleRole role) {
  switch (role) {
    case TAccessibleRole::PushButton:
      return ROLE_SYSTEM_PUSHBUTTON;
    case TAccessibleRole::Link:
      return ROLE_SYSTEM_LINK;
    case TAccessibleRole::StaticText:
      break;
  }
  return ROLE_SYSTEM_STATICTEXT;
}

}  // namespace

TAccessibleWindow::TAccessibleWindow(HWND window, TWindowEvents& events, const std::string& name,
                                     UINT pressMessage)
    : window_(window), events_(&events), name_(Wide(name)), pressMessage_(pressMessage) {}

void TAccessibleWindow::Disconnect() {
  window_ = nullptr;
  events_ = nullptr;
}

void TAccessibleWindow::SetLiveText(LONG childId, const std::string& text) {
  liveChild_ = childId;
  liveText_ = Wide(text);
}

HRESULT TAccessibleWindow::QueryInterface(REFIID interfaceId, void** object) {
  if (object == nullptr) return E_POINTER;
  if (IsEqualIID(interfaceId, UnknownInterface) || IsEqualIID(interfaceId, DispatchInterface) ||
      IsEqualIID(interfaceId, AccessibleInterface)) {
    *object = static_cast<IAccessible*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG TAccessibleWindow::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

ULONG TAccessibleWindow::Release() {
  const LONG left = InterlockedDecrement(&references_);
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}

HRESULT TAccessibleWindow::GetTypeInfoCount(UINT* count) {
  if (count == nullptr) return E_POINTER;
  *count = 0;
  return S_OK;
}
HRESULT TAccessibleWindow::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }
HRESULT TAccessibleWindow::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
  return E_NOTIMPL;
}
HRESULT TAccessibleWindow::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                  UINT*) {
  return E_NOTIMPL;
}

HRESULT TAccessibleWindow::Part(const VARIANT& child, TAccessiblePart& part, LONG& id) const {
  if (events_ == nullptr) return Disconnected;
  if (child.vt != VT_I4) return E_INVALIDARG;
  id = child.lVal;
  if (id == CHILDID_SELF) return S_FALSE;
  const std::vector<TAccessiblePart> parts = events_->AccessibleParts();
  if (id < 1 || static_cast<std::size_t>(id) > parts.size()) return E_INVALIDARG;
  part = parts[static_cast<std::size_t>(id) - 1];
  return S_OK;
}

HRESULT TAccessibleWindow::get_accParent(IDispatch** parent) {
  if (parent == nullptr) return E_POINTER;
  *parent = nullptr;
  if (window_ == nullptr) return Disconnected;
  // The window itself, as the system shows it, holds the client area.
  using FromWindow = HRESULT(WINAPI*)(HWND, DWORD, REFIID, void**);
  static const auto fromWindow =
      SystemFunction<FromWindow>(LoadSystemLibrary("oleacc.dll"), "AccessibleObjectFromWindow");
  if (fromWindow == nullptr) return S_FALSE;
  return fromWindow(window_, static_cast<DWORD>(OBJID_WINDOW), DispatchInterface,
                    reinterpret_cast<void**>(parent));
}

HRESULT TAccessibleWindow::get_accChildCount(LONG* count) {
  if (count == nullptr) return E_POINTER;
  if (events_ == nullptr) return Disconnected;
  *count = static_cast<LONG>(events_->AccessibleParts().size());
  return S_OK;
}

HRESULT TAccessibleWindow::get_accChild(VARIANT child, IDispatch** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  TAccessiblePart part;
  LONG id = 0;
  const HRESULT found = Part(child, part, id);
  // The parts are simple elements: they have no objects of their own.
  return found == S_OK ? S_FALSE : (found == S_FALSE ? E_INVALIDARG : found);
}

HRESULT TAccessibleWindow::get_accName(VARIANT child, BSTR* name) {
  if (name == nullptr) return E_POINTER;
  // The display, which a screen reader reads at each change, is the text the window was told.
  if (events_ != nullptr && child.vt == VT_I4 && liveChild_ != 0 && child.lVal == liveChild_)
    return Text(liveText_, name);
  TAccessiblePart part;
  LONG id = 0;
  const HRESULT found = Part(child, part, id);
  if (FAILED(found)) return found;
  return Text(found == S_FALSE ? name_ : Wide(part.Name), name);
}

HRESULT TAccessibleWindow::get_accValue(VARIANT child, BSTR* value) {
  TAccessiblePart part;
  LONG id = 0;
  const HRESULT found = Part(child, part, id);
  return FAILED(found) ? found : NoText(value);
}

HRESULT TAccessibleWindow::get_accDescription(VARIANT child, BSTR* description) {
  return get_accValue(child, description);
}

HRESULT TAccessibleWindow::get_accRole(VARIANT child, VARIANT* role) {
  if (role == nullptr) return E_POINTER;
  TAccessiblePart part;
  LONG id = 0;
  const HRESULT found = Part(child, part, id);
  if (FAILED(found)) return found;
  SetNumber(role, found == S_FALSE ? ROLE_SYSTEM_CLIENT : RoleOf(part.Role));
  return S_OK;
}

HRESULT TAccessibleWindow::get_accState(VARIANT child, VARIANT* state) {
  if (state == nullptr) return E_POINTER;
  TAccessiblePart part;
  LONG id = 0;
  const HRESULT found = Part(child, part, id);
  if (FAILED(found)) return found;
  LONG flags = 0;
  if (found == S_OK) {
    if (part.Role == TAccessibleRole::StaticText) flags |= STATE_SYSTEM_READONLY;
    if (part.Role == TAccessibleRole::Link) flags |= STATE_SYSTEM_LINKED;
    if (part.Hot) flags |= STATE_SYSTEM_HOTTRACKED;
    if (part.Pressed) flags |= STATE_SYSTEM_PRESSED;
  }
  SetNumber(state, flags);
  return S_OK;
}

HRESULT TAccessibleWindow::get_accHelp(VARIANT child, BSTR* help) {
  return get_accValue(child, help);
}

HRESULT TAccessibleWindow::get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) {
  if (topic == nullptr) return E_POINTER;
  *topic = 0;
  return get_accValue(child, file);
}

HRESULT TAccessibleWindow::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
  // No key of the keyboard works the calculator.
  return get_accValue(child, shortcut);
}

HRESULT TAccessibleWindow::get_accFocus(VARIANT* child) {
  if (child == nullptr) return E_POINTER;
  child->vt = VT_EMPTY;
  // Nothing in the window takes the keyboard focus.
  return events_ == nullptr ? Disconnected : S_FALSE;
}

HRESULT TAccessibleWindow::get_accSelection(VARIANT* children) { return get_accFocus(children); }

HRESULT TAccessibleWindow::get_accDefaultAction(VARIANT child, BSTR* action) {
  if (action == nullptr) return E_POINTER;
  TAccessiblePart part;
  LONG id = 0;
  const HRESULT found = Part(child, part, id);
  if (found != S_OK) return FAILED(found) ? found : NoText(action);
  switch (part.Role) {
    case TAccessibleRole::PushButton:
      return Text(L"Naci\u015bnij", action);
    case TAccessibleRole::Link:
      return Text(L"Przejd\u017a", action);
    case TAccessibleRole::StaticText:
      break;
  }
  return NoText(action);
}

HRESULT TAccessibleWindow::accSelect(LONG, VARIANT child) {
  TAccessiblePart part;
  LONG id = 0;
  const HRESULT found = Part(child, part, id);
  return FAILED(found) ? found : DISP_E_MEMBERNOTFOUND;
}

HRESULT TAccessibleWindow::accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                       VARIANT child) {
  if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) return E_POINTER;
  TAccessiblePart part;
  LONG id = 0;
  const HRESULT found = Part(child, part, id);
  if (FAILED(found)) return found;
  RECT client;
  GetClientRect(window_, &client);
  const TRect bounds =
      found == S_OK ? part.Bounds : TRect{0, 0, client.right - client.left, client.bottom};
  POINT corner{bounds.Left, bounds.Top};
  ClientToScreen(window_, &corner);
  *left = corner.x;
  *top = corner.y;
  *width = bounds.Width();
  *height = bounds.Height();
  return S_OK;
}

HRESULT TAccessibleWindow::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
  if (end == nullptr) return E_POINTER;
  end->vt = VT_EMPTY;
  TAccessiblePart part;
  LONG id = 0;
  const HRESULT found = Part(start, part, id);
  if (FAILED(found)) return found;
  const LONG count = static_cast<LONG>(events_->AccessibleParts().size());
  LONG to = 0;
  if (found == S_FALSE && direction == NAVDIR_FIRSTCHILD) to = 1;
  if (found == S_FALSE && direction == NAVDIR_LASTCHILD) to = count;
  if (found == S_OK && direction == NAVDIR_NEXT) to = id + 1;
  if (found == S_OK && direction == NAVDIR_PREVIOUS) to = id - 1;
  if (to < 1 || to > count) return S_FALSE;
  SetNumber(end, to);
  return S_OK;
}

HRESULT TAccessibleWindow::accHitTest(LONG x, LONG y, VARIANT* child) {
  if (child == nullptr) return E_POINTER;
  child->vt = VT_EMPTY;
  if (events_ == nullptr) return Disconnected;
  POINT point{x, y};
  ScreenToClient(window_, &point);
  RECT client;
  GetClientRect(window_, &client);
  if (!PtInRect(&client, point)) return S_FALSE;
  const std::vector<TAccessiblePart> parts = events_->AccessibleParts();
  LONG id = CHILDID_SELF;
  for (std::size_t index = 0; index < parts.size(); ++index) {
    if (parts[index].Bounds.Contains(point.x, point.y)) id = static_cast<LONG>(index) + 1;
  }
  SetNumber(child, id);
  return S_OK;
}

HRESULT TAccessibleWindow::accDoDefaultAction(VARIANT child) {
  TAccessiblePart part;
  LONG id = 0;
  const HRESULT found = Part(child, part, id);
  if (found != S_OK) return FAILED(found) ? found : DISP_E_MEMBERNOTFOUND;
  if (part.Role == TAccessibleRole::StaticText) return DISP_E_MEMBERNOTFOUND;
  PostMessageW(window_, pressMessage_, static_cast<WPARAM>(id - 1), 0);
  return S_OK;
}

HRESULT TAccessibleWindow::put_accName(VARIANT, BSTR) { return E_NOTIMPL; }
HRESULT TAccessibleWindow::put_accValue(VARIANT, BSTR) { return E_NOTIMPL; }
