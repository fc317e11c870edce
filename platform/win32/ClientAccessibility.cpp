// The window's side of Microsoft Active Accessibility: COM and oleacc are loaded from the system
// folder when a client first asks, so that a program nobody inspects never loads them.
#include "platform/win32/ClientAccessibility.h"

#include <vector>

#include "platform/win32/SystemFunction.h"
#include "platform/win32/SystemLibrary.h"

namespace {

// Raised with the name change of a live region (Windows 8 on; earlier systems ignore it).
constexpr DWORD LiveRegionChangedEvent = 0x8019;

constexpr CLSID AnnotationService = {
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr IID AnnotationInterface = {
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
// UI Automation's LiveSetting property, and its value Polite.
constexpr GUID LiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG Polite = 1;

HMODULE Com() {
  static const HMODULE library = LoadSystemLibrary("ole32.dll");
  return library;
}

}  // namespace

TClientAccessibility::TClientAccessibility(HWND window, TWindowEvents& events,
                                           const std::string& name, UINT pressMessage)
    : window_(window), events_(events), name_(name), pressMessage_(pressMessage) {}

TClientAccessibility::~TClientAccessibility() {
  if (object_ != nullptr) {
    object_->Disconnect();
    object_->Release();
  }
  if (comStarted_) {
    using CoUninitialize = void(WINAPI*)();
    if (const auto end = SystemFunction<CoUninitialize>(Com(), "CoUninitialize")) end();
  }
}

LRESULT TClientAccessibility::Answer(WPARAM flags, LPARAM objectId) {
  if (static_cast<LONG>(objectId) != OBJID_CLIENT) return 0;
  using LresultFromObject = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
  static const auto answer =
      SystemFunction<LresultFromObject>(LoadSystemLibrary("oleacc.dll"), "LresultFromObject");
  if (answer == nullptr) return 0;
  if (object_ == nullptr) {
    // The object is handed over through COM, on this window's thread.
    using CoInitializeEx = HRESULT(WINAPI*)(void*, DWORD);
    const auto start = SystemFunction<CoInitializeEx>(Com(), "CoInitializeEx");
    if (start == nullptr) return 0;
    comStarted_ = SUCCEEDED(start(nullptr, COINIT_APARTMENTTHREADED));
    object_ = new TAccessibleWindow(window_, events_, name_, pressMessage_);
    if (const LONG live = LiveChild(); live != 0) {
      object_->SetLiveText(live, liveText_);
      MarkLiveRegion(live);
    }
  }
  return answer(AccessibleInterface, flags, object_);
}

void TClientAccessibility::LiveTextChanged(const std::string& text) {
  liveText_ = text;
  const LONG live = LiveChild();
  if (live == 0) return;
  if (object_ != nullptr) object_->SetLiveText(live, liveText_);
  NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window_, OBJID_CLIENT, live);
  NotifyWinEvent(LiveRegionChangedEvent, window_, OBJID_CLIENT, live);
}

void TClientAccessibility::MarkLiveRegion(LONG childId) {
  using CoCreateInstance = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, void**);
  const auto create = SystemFunction<CoCreateInstance>(Com(), "CoCreateInstance");
  IAccPropServices* service = nullptr;
  if (create == nullptr || FAILED(create(AnnotationService, nullptr, CLSCTX_INPROC_SERVER,
                                         AnnotationInterface, reinterpret_cast<void**>(&service))))
    return;
  VARIANT polite;
  polite.vt = VT_I4;
  polite.lVal = Polite;
  // Without the service (before Windows 8's UI Automation, or under Wine) the name change alone
  // tells the screen reader.
  service->SetHwndProp(window_, static_cast<DWORD>(OBJID_CLIENT), static_cast<DWORD>(childId),
                       LiveSettingProperty, polite);
  service->Release();
}

LONG TClientAccessibility::LiveChild() {
  // The parts stay as the form was told them; only before that is there no live region yet.
  if (liveChild_ != 0) return liveChild_;
  const std::vector<TAccessiblePart> parts = events_.AccessibleParts();
  for (std::size_t index = 0; index < parts.size(); ++index) {
    if (parts[index].Live) return liveChild_ = static_cast<LONG>(index) + 1;
  }
  return 0;
}
