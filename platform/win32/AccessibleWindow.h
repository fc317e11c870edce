// The window's client area to Microsoft Active Accessibility: one accessible object, named as the
// window, whose children (child ids from 1, in the form's order) are the parts that the form shows
// to assistive technology.
#pragma once

#include <windows.h>
// windows.h first: the accessibility header builds on it.
#include <oleacc.h>

#include <string>

#include "ui/Platform.h"

// The interface's identifier, our own: mingw's comes from an import library that would make
// oleacc.dll load with the program, which looks it up only when first asked.
inline constexpr IID AccessibleInterface = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

class TAccessibleWindow final : public IAccessible {
 public:
  // A part pressed is pressed by posting `pressMessage` to the window with the part's index: the
  // screen reader's call returns first, as a click's would, and an error box that the press opens
  // does not hold it.
  TAccessibleWindow(HWND window, TWindowEvents& events, const std::string& name, UINT pressMessage);
  // The window has gone: every call from now on fails as on an object no longer there.
  void Disconnect();
  // The live region's part (its child id) now says `text`, in UTF-8: its name is answered from
  // this, without asking the form.
  void SetLiveText(LONG childId, const std::string& text);

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID interfaceId, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  // Nothing is offered through IDispatch's names: clients call IAccessible's methods.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override;

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override;
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override;
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override;
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

 private:
  ~TAccessibleWindow() = default;
  // The part that a child id names, through `part`; S_OK, or the error for the call. The window
  // itself (CHILDID_SELF) is no part: S_FALSE.
  HRESULT Part(const VARIANT& child, TAccessiblePart& part, LONG& id) const;

  LONG references_ = 1;
  HWND window_;
  TWindowEvents* events_;
  std::wstring name_;
  UINT pressMessage_;
  LONG liveChild_ = 0;
  std::wstring liveText_;
};
