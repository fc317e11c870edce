// The form: painting its controls, routing the mouse, showing and closing its native window.
#include "ui/Form.h"

#include <algorithm>
#include <cmath>

#include "core/CodePage1250.h"
#include "core/Publish.h"

template <typename Work>
void TForm::Guarded(Work&& work) {
  // The live text is told as the outermost event ends, so that only the text it left is told.
  struct TEventUnderWay {
    int& Depth;
    explicit TEventUnderWay(int& depth) : Depth(depth) { ++Depth; }
    ~TEventUnderWay() { --Depth; }
  };
  {
    const TEventUnderWay underWay(eventDepth_);
    try {
      work();
    } catch (const std::exception& error) {
      if (host_ == nullptr) throw;
      host_->HandleException(error);
    }
  }
  if (eventDepth_ == 0 && liveTextChanged_) TellLiveText();
}

TForm::~TForm() {
  // The controls go first, while the form they tell about repaints still stands.
  while (!Components().empty()) delete Components().back();
}

const ClassInfo& TForm::StaticClass() {
  static const ClassInfo info =
      Publish<TForm>("TForm", TComponent::StaticClass())
          .Enumeration("BorderStyle", &TForm::BorderStyle, &TForm::SetBorderStyle,
                       {"bsNone", "bsSingle", "bsSizeable"}, TFormBorderStyle::bsSizeable)
          .String("Caption", &TForm::Caption, &TForm::SetCaption)
          .Integer("ClientWidth", &TForm::ClientWidth, &TForm::SetClientWidth)
          .Integer("ClientHeight", &TForm::ClientHeight, &TForm::SetClientHeight)
          .Boolean("AutoSize", &TForm::AutoSize, &TForm::SetAutoSize, false)
          .Integer("Color", &TForm::Color, &TForm::SetColor)
          .Boolean("TransparentColor", &TForm::TransparentColor, &TForm::SetTransparentColor, false)
          .Integer("TransparentColorValue", &TForm::TransparentColorValue,
                   &TForm::SetTransparentColorValue, 0)
          .Enumeration("Position", &TForm::Position, &TForm::SetPosition,
                       {"poDesigned", "poScreenCenter"}, TPosition::poDesigned)
          .Object("Font", &TForm::Font)
          .Integer("PixelsPerInch", &TForm::PixelsPerInch, &TForm::SetPixelsPerInch, 96)
          .Event("OnCreate", &TForm::OnCreate)
          .Event("OnKeyPress", &TForm::OnKeyPress)
          .Info();
  return info;
}

const ClassRegistry& TForm::Classes() const {
  static const ClassRegistry classes{&TImage::StaticClass(), &TSpeedButton::StaticClass(),
                                     &TLabel::StaticClass()};
  return classes;
}

std::vector<TControl*> TForm::Controls() const {
  std::vector<TControl*> controls;
  for (TComponent* child : Children()) {
    if (auto* control = dynamic_cast<TControl*>(child)) controls.push_back(control);
  }
  return controls;
}

TControl* TForm::ControlAt(int x, int y) const {
  const std::vector<TControl*> controls = Controls();
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
    TControl* control = *it;
    if (control->Visible() && control->Enabled() && control->BoundsRect().Contains(x, y))
      return control;
  }
  return nullptr;
}

void TForm::DoCreate() {
  if (autoSize_) SizeToControls();
  Guarded([this] { OnCreate(this); });
}

void TForm::SizeToControls() {
  int right = 0;
  int bottom = 0;
  for (const TControl* control : Controls()) {
    if (!control->Visible()) continue;
    right = std::max(right, control->Left() + control->Width());
    bottom = std::max(bottom, control->Top() + control->Height());
  }
  clientWidth_ = right;
  clientHeight_ = bottom;
}

void TForm::CreateNativeWindow(TPlatform& platform) {
  platform_ = &platform;
  // Told its density as it is made (ScaleChanged), the window is sized for it.
  window_ = platform.CreateNativeWindow(ClassName(), caption_, *this);
  window_->SetBounds(TRect{0, 0, Scaled(clientWidth_), Scaled(clientHeight_)});
  // A system that cannot cut the window out shows it whole: nothing else changes.
  if (transparentColor_) window_->ApplyColourKey(RgbOf(transparentColorValue_));
  TellLiveText();
}

void TForm::SetLiveRegion(TLabel* label) {
  liveRegion_ = label;
  TellLiveText();
}

void TForm::CaptionChanged(const TLabel& label) {
  if (&label != liveRegion_) return;
  liveTextChanged_ = true;
  if (eventDepth_ == 0) TellLiveText();
}

void TForm::ShowAccessible(TControl& control, TAccessibleRole role, const std::string& name) {
  accessible_.push_back({&control, role, name});
}

std::vector<TAccessiblePart> TForm::AccessibleParts() {
  std::vector<TAccessiblePart> parts;
  for (const TAccessibleControl& shown : accessible_) {
    TAccessiblePart part{shown.Role, shown.Name, ScaledRect(shown.Control->BoundsRect())};
    if (const auto* label = dynamic_cast<const TLabel*>(shown.Control))
      part.Name = Utf8Of1250(label->Caption());
    part.Live = shown.Control == liveRegion_;
    if (const auto* button = dynamic_cast<const TSpeedButton*>(shown.Control)) {
      part.Hot = button->Hot();
      part.Pressed = button->Down();
    } else {
      part.Hot = hover_ == shown.Control;
      part.Pressed = part.Hot && captured_ == shown.Control;
    }
    parts.push_back(std::move(part));
  }
  return parts;
}

bool TForm::PressAccessiblePart(std::size_t index) {
  // Refused while the pointer holds a control: that press is the user's, and goes on.
  if (index >= accessible_.size() || captured_ != nullptr) return false;
  const TAccessibleControl& shown = accessible_[index];
  if (shown.Role == TAccessibleRole::StaticText) return false;
  // The click lands on the control's centre, so it takes exactly the path of the pointer's; only
  // where nothing covers the control there.
  const TRect rect = ScaledRect(shown.Control->BoundsRect());
  const int x = (rect.Left + rect.Right) / 2, y = (rect.Top + rect.Bottom) / 2;
  if (!shown.Control->Visible() || ControlAt(ToLayout(x), ToLayout(y)) != shown.Control)
    return false;
  TControl* const pointedAt = hover_;
  MouseDown(TMouseButton::mbLeft, x, y, false);
  MouseUp(TMouseButton::mbLeft, x, y);
  // The pointer did not move: what it was over looks so again.
  Guarded([&] {
    if (captured_ == nullptr && hover_ != nullptr) SetHover(pointedAt);
  });
  return true;
}

void TForm::TellLiveText() {
  if (window_ == nullptr || liveRegion_ == nullptr) return;
  liveTextChanged_ = false;
  const std::string text = Utf8Of1250(liveRegion_->Caption());
  if (toldLiveText_ == text) return;
  toldLiveText_ = text;
  window_->LiveTextChanged(text);
}

void TForm::Show() {
  if (window_ == nullptr) return;
  if (autoSize_) SizeToControls();
  if (!shown_ && position_ == TPosition::poScreenCenter && platform_ != nullptr &&
      !platform_->PlacesWindows()) {
    const TRect screen = platform_->PrimaryScreen();
    const TRect desktop = platform_->VirtualDesktop();
    const int width = Scaled(clientWidth_);
    const int height = Scaled(clientHeight_);
    const int left = std::max((screen.Width() - width) / 2, desktop.Left);
    const int top = std::max((screen.Height() - height) / 2, desktop.Top);
    window_->SetBounds(TRect{left, top, left + width, top + height});
  }
  shown_ = true;
  window_->Show();
}

void TForm::Invalidate() {
  if (window_ != nullptr) window_->Invalidate();
}

void TForm::ReleaseMouseCapture() {
  captured_ = nullptr;
  if (window_ != nullptr) window_->ReleaseMouse();
}

void TForm::Close() {
  hover_ = nullptr;
  captured_ = nullptr;
  if (window_ != nullptr) window_->Destroy();
  if (host_ != nullptr) host_->FormClosed(*this);
}

void TForm::Paint(TCanvas& canvas) {
  Guarded([&] {
    // What no control covers shows the form's colour: with the colour key, it is cut out.
    const TRect client = ScaledRect(TRect{0, 0, clientWidth_, clientHeight_});
    canvas.SetClip(client);
    canvas.FillRect(client, RgbOf(color_));
    EachPaintPlace([&](TControl& control, const TPaintPlace& place) {
      // Painted band by band, a control is painted only in the bands it meets.
      if (!canvas.Reaches(place.Rect)) return true;
      canvas.SetClip(place.Rect);
      control.Paint(canvas, place);
      return true;
    });
  });
}

bool TForm::PreparePaint(std::size_t pixels) {
  bool ready = true;
  Guarded([&] {
    // One control's work at a time: the first one not ready takes the step.
    EachPaintPlace([&](TControl& control, const TPaintPlace& place) {
      ready = control.PreparePaint(place, pixels);
      return ready;
    });
  });
  return ready;
}

template <typename Each>
void TForm::EachPaintPlace(Each each) {
  TPaintPlace place{TRect{}, scale_, RgbOf(color_),
                    transparentColor_ ? RgbOf(transparentColorValue_) : NoColour};
  for (TControl* control : Controls()) {
    if (!control->Visible()) continue;
    place.Rect = ScaledRect(control->BoundsRect());
    if (!each(*control, place)) return;
  }
}

void TForm::SetHover(TControl* control) {
  if (control == hover_) return;
  TControl* left = hover_;
  hover_ = control;
  if (window_ != nullptr)
    window_->SetCursor(control != nullptr ? control->Cursor() : TCursor::crDefault);
  if (left != nullptr) left->MouseLeave();
  if (control != nullptr) control->MouseEnter();
}

void TForm::MouseMove(int screenX, int screenY) {
  const int x = ToLayout(screenX), y = ToLayout(screenY);
  Guarded([&] {
    if (captured_ != nullptr) {
      captured_->MouseMove(x - captured_->Left(), y - captured_->Top());
      return;
    }
    SetHover(ControlAt(x, y));
  });
}

void TForm::MouseDown(TMouseButton button, int screenX, int screenY, bool doubleClick) {
  const int x = ToLayout(screenX), y = ToLayout(screenY);
  Guarded([&] {
    TControl* control = ControlAt(x, y);
    SetHover(control);
    if (control == nullptr) return;
    captured_ = control;
    if (window_ != nullptr) window_->CaptureMouse();
    control->MouseDown(button, x - control->Left(), y - control->Top(), doubleClick);
  });
}

void TForm::MouseUp(TMouseButton button, int screenX, int screenY) {
  const int x = ToLayout(screenX), y = ToLayout(screenY);
  Guarded([&] {
    TControl* control = captured_;
    if (control == nullptr) return;
    captured_ = nullptr;
    if (window_ != nullptr) window_->ReleaseMouse();
    control->MouseUp(button, x - control->Left(), y - control->Top());
    if (captured_ == nullptr) SetHover(ControlAt(x, y));
  });
}

void TForm::MouseLeave() {
  Guarded([&] {
    if (captured_ == nullptr) SetHover(nullptr);
  });
}

void TForm::KeyPress(char& key) {
  Guarded([&] { OnKeyPress(this, key); });
}

void TForm::CloseQuery() {
  Guarded([&] { Close(); });
}

void TForm::ScaleChanged(double scale) {
  const bool first = !knowsDensity_;
  knowsDensity_ = true;
  if (scale != scale_) {
    scale_ = scale;
    // Told as it is made, the window is sized once made; later only where no shell sizes it.
    if (window_ != nullptr && platform_->PlacesWindows())
      window_->SetBounds(TRect{0, 0, Scaled(clientWidth_), Scaled(clientHeight_)});
    Guarded([this] { DensityChanged(); });
    Invalidate();
  }
  if (first) Guarded([this] { DensityKnown(); });
}

int TForm::Scaled(int value) const { return ScaledPixels(value, scale_); }

int TForm::ToLayout(int screen) const {
  // The division's guess is off by at most one where an edge was rounded: the painted edges
  // decide.
  int layout = static_cast<int>(std::floor(screen / scale_));
  while (Scaled(layout + 1) <= screen) ++layout;
  while (Scaled(layout) > screen) --layout;
  return layout;
}

TRect TForm::ScaledRect(const TRect& rect) const { return ::ScaledRect(rect, scale_); }
