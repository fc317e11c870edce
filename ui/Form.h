// The form: a window made of windowless controls. It paints them in creation order, routes the
// mouse to the last-created control under the pointer, and raises their enter and leave events.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ClassInfo.h"
#include "ui/Canvas.h"
#include "ui/Controls.h"
#include "ui/FormHost.h"
#include "ui/Platform.h"

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable };
enum class TPosition { poDesigned, poScreenCenter };
using TKeyPressEvent = TEvent<void(TPersistent* sender, char& key)>;

class TForm : public TComponent, public TWindowEvents {
 public:
  explicit TForm(TComponent* owner) : TComponent(owner), font_(std::make_unique<TFont>()) {}
  ~TForm() override;
  static const ClassInfo& StaticClass();
  const ClassInfo& Class() const override { return StaticClass(); }

  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption) { caption_ = caption; }
  // Read from the description and kept, never used: every native window is a popup without
  // frame, caption bar or system menu.
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style) { borderStyle_ = style; }
  std::int32_t ClientWidth() const { return clientWidth_; }
  void SetClientWidth(std::int32_t width) { clientWidth_ = width; }
  std::int32_t ClientHeight() const { return clientHeight_; }
  void SetClientHeight(std::int32_t height) { clientHeight_ = height; }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize) { autoSize_ = autoSize; }
  // The background colour, 0x00BBGGRR; everything not painted over shows it.
  std::int32_t Color() const { return color_; }
  void SetColor(std::int32_t color) { color_ = color; }
  bool TransparentColor() const { return transparentColor_; }
  void SetTransparentColor(bool on) { transparentColor_ = on; }
  std::int32_t TransparentColorValue() const { return transparentColorValue_; }
  void SetTransparentColorValue(std::int32_t color) { transparentColorValue_ = color; }
  TPosition Position() const { return position_; }
  void SetPosition(TPosition position) { position_ = position; }
  TFont* Font() const { return font_.get(); }
  // Read and kept, never used: the layout is in pixels and is not scaled to the screen's density.
  std::int32_t PixelsPerInch() const { return pixelsPerInch_; }
  void SetPixelsPerInch(std::int32_t pixelsPerInch) { pixelsPerInch_ = pixelsPerInch; }

  // The program that shows the form; a form without one lets errors of its handlers propagate.
  TFormHost* Host() const { return host_; }
  void SetHost(TFormHost* host) { host_ = host; }

  // The classes that the form's description may create.
  virtual const ClassRegistry& Classes() const;

  // The controls, in creation order.
  std::vector<TControl*> Controls() const;
  // The last-created visible, enabled control whose rectangle holds the point, or none.
  TControl* ControlAt(int x, int y) const;
  TControl* HoverControl() const { return hover_; }

  // Once the whole description has been read, every component told: sizes itself, then raises
  // OnCreate (an error there is shown, and creation goes on).
  void DoCreate();
  // Makes the native window (cut out by the colour key when asked for) and sizes it for the
  // density that the window tells as it is made.
  void CreateNativeWindow(TPlatform& platform);
  TNativeWindow* NativeWindow() const { return window_.get(); }
  // Shows the window; the first time, centred on the primary screen when asked for (unless the
  // system places it).
  void Show();
  void Invalidate();
  // Gives up the mouse: the control that held it gets no release.
  void ReleaseMouseCapture();
  // Closes the form: the native window goes, and the host is told.
  void Close();
  // The label whose caption is the window's live region: the native window is told its caption,
  // in UTF-8, when it is made and whenever it changes (see CaptionChanged).
  void SetLiveRegion(TLabel* label);
  // A label's caption has changed. The live region's is told to the native window at once, or,
  // when one of the window's events changed it, as that event ends: once, with the text that the
  // event left, not with the steps on the way, and not at all when it is the text told last.
  void CaptionChanged(const TLabel& label);
  // Shows a control to assistive technology, after those shown before: a label by its caption,
  // anything else by `name`, in UTF-8.
  void ShowAccessible(TControl& control, TAccessibleRole role, const std::string& name = "");

  // The scale of the layout's pixels to the screen's (1 at 96 dpi), and a rectangle of the layout
  // on the screen: each edge scaled and rounded, so that neighbours stay neighbours.
  double Scale() const { return scale_; }
  // Whether the window has told the form its density yet: until then nothing is drawn, so a
  // picture need not be decoded.
  bool KnowsDensity() const { return knowsDensity_; }
  TRect ScaledRect(const TRect& rect) const;
  // The layout's pixel that holds a pixel of the screen: the one whose scaled rectangle holds it.
  int ToLayout(int screen) const;

  // The window's events; an error that leaves one goes to the host.
  void Paint(TCanvas& canvas) override;
  bool PreparePaint(std::size_t pixels) override;
  void MouseMove(int x, int y) override;
  void MouseDown(TMouseButton button, int x, int y, bool doubleClick) override;
  void MouseUp(TMouseButton button, int x, int y) override;
  void MouseLeave() override;
  void KeyPress(char& key) override;
  void CloseQuery() override;
  void ScaleChanged(double scale) override;
  std::vector<TAccessiblePart> AccessibleParts() override;
  bool PressAccessiblePart(std::size_t index) override;

  TNotifyEvent OnCreate;
  TKeyPressEvent OnKeyPress;

 protected:
  // The form now paints at another scale: a form with pictures for other densities shows them.
  virtual void DensityChanged() {}
  // The window has told the form its density for the first time (after DensityChanged where it is
  // not 1): a form that only checked its pictures before decodes them now.
  virtual void DensityKnown() {}

 private:
  // Calls each(control, place) for each visible control in paint order, with where it paints,
  // while each answers true.
  template <typename Each>
  void EachPaintPlace(Each each);
  // Runs a handler's work; an error that leaves it goes to the host, and the program goes on.
  template <typename Work>
  void Guarded(Work&& work);
  void SizeToControls();
  void SetHover(TControl* control);
  // Tells the native window the live region's text, in UTF-8, when it is not what it was last
  // told.
  void TellLiveText();
  int Scaled(int value) const;

  struct TAccessibleControl {
    TControl* Control;
    TAccessibleRole Role;
    std::string Name;
  };

  std::string caption_;
  TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
  std::int32_t clientWidth_ = 0;
  std::int32_t clientHeight_ = 0;
  bool autoSize_ = false;
  std::int32_t color_ = 0xF0F0F0;
  bool transparentColor_ = false;
  std::int32_t transparentColorValue_ = 0;
  TPosition position_ = TPosition::poDesigned;
  std::unique_ptr<TFont> font_;
  std::int32_t pixelsPerInch_ = 96;

  std::unique_ptr<TNativeWindow> window_;
  TPlatform* platform_ = nullptr;
  TFormHost* host_ = nullptr;
  bool shown_ = false;
  double scale_ = 1.0;
  bool knowsDensity_ = false;
  TLabel* liveRegion_ = nullptr;
  std::optional<std::string> toldLiveText_;
  bool liveTextChanged_ = false;  // the live region's caption changed since it was last told
  int eventDepth_ = 0;            // the window's events under way, one inside another
  std::vector<TAccessibleControl> accessible_;
  TControl* hover_ = nullptr;     // the control under the pointer
  TControl* captured_ = nullptr;  // the control that holds the mouse while a button is down
};
