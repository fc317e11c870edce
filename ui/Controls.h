// Windowless controls: the base with its rectangle, mouse events and clicks, and the three kinds
// the window uses: a picture, a flat speed button and a text label.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Component.h"
#include "core/Event.h"
#include "ui/Bitmap.h"
#include "ui/Canvas.h"
#include "ui/Font.h"
#include "ui/Geometry.h"
#include "ui/Platform.h"
#include "ui/Resample.h"
#include "ui/TextLayout.h"

// The button of a mouse event, and whether it is a double-click's second press: the shells tell
// the form nothing of the keyboard's keys held, so no state says Shift, Alt or Ctrl.
using TShiftState = std::uint32_t;
constexpr TShiftState ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64;
using TMouseEvent =
    TEvent<void(TPersistent* sender, TMouseButton button, TShiftState shift, int x, int y)>;

class TForm;

// Where and how a control paints, as its form tells it at each paint: the control asks nothing
// back.
struct TPaintPlace {
  TRect Rect;           // the control's rectangle, in the screen's pixels: scaled by the form
  double Scale = 1.0;   // the screen's pixels to one of the layout's
  TRgb Background = 0;  // the form's colour
  TRgb Key = NoColour;  // the colour that cuts the form out, NoColour where none does
};

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* owner) : TComponent(owner) {}
  static const ClassInfo& StaticClass();
  const ClassInfo& Class() const override { return StaticClass(); }

  // In pixels, relative to the form's client area.
  std::int32_t Left() const { return left_; }
  std::int32_t Top() const { return top_; }
  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }
  void SetLeft(std::int32_t left) { SetBounds(left, top_, width_, height_); }
  void SetTop(std::int32_t top) { SetBounds(left_, top, width_, height_); }
  void SetWidth(std::int32_t width) { SetBounds(left_, top_, width, height_); }
  void SetHeight(std::int32_t height) { SetBounds(left_, top_, width_, height); }
  void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return TRect{left_, top_, left_ + width_, top_ + height_}; }

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  std::string Hint() const { return hint_; }
  void SetHint(const std::string& hint) { hint_ = hint; }
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor) { cursor_ = cursor; }

  // The form the control lies on, if any.
  TForm* Form() const;
  // Asks the form to paint the control again.
  void Invalidate();
  virtual void Paint(TCanvas& canvas, const TPaintPlace& place);
  // Makes part of what the next paint at `place` needs, at least `pixels` of it where there is so
  // much to make; true once that paint needs nothing more. Most controls need nothing.
  virtual bool PreparePaint(const TPaintPlace& place, std::size_t pixels);

  // Mouse input from the form; coordinates are in the control. A click is the left button
  // released inside the control after a press on it.
  virtual void MouseDown(TMouseButton button, int x, int y, bool doubleClick);
  virtual void MouseUp(TMouseButton button, int x, int y);
  virtual void MouseMove(int x, int y);
  virtual void MouseEnter();
  virtual void MouseLeave();

  TNotifyEvent OnClick;
  TMouseEvent OnMouseDown;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

 protected:
  // Whether the second press of a double-click clicks again; not for pictures.
  virtual bool DoubleClickActsAgain() const { return false; }
  bool pressed_ = false;  // the left button went down on the control and is still down

 private:
  std::int32_t left_ = 0;
  std::int32_t top_ = 0;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  std::string hint_;
  TCursor cursor_ = TCursor::crDefault;
  bool secondPress_ = false;
};

// A picture, drawn opaque at the control's top-left corner; with AutoSize it takes the
// picture's size whenever the picture changes.
class TImage : public TControl {
 public:
  explicit TImage(TComponent* owner) : TControl(owner) {}
  static const ClassInfo& StaticClass();
  const ClassInfo& Class() const override { return StaticClass(); }

  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize) { autoSize_ = autoSize; }
  // The picture for scale 1: empty where it came with one for twice the density, which alone
  // was decoded.
  const TBitmap& Picture() const { return picture_; }
  // The picture drawn for twice the density, where one came with the picture.
  const TBitmap& PictureAtTwice() const { return twice_; }
  // Reads a bitmap file from the stream's position, sizes the control and repaints it; a picture
  // drawn for twice the density given before goes.
  void LoadPicture(TStream& stream);
  // For a form drawn above scale 1: reads the size of the bitmap file at `stream`'s position, and
  // decodes in its place the same picture drawn for twice the density from `twice`, which a form
  // at scale 2 shows pixel for pixel and at other scales above 1 resamples. Raises
  // EInvalidGraphic for a picture for twice that is not one, or not twice the size of the other:
  // the other is then decoded and shown as without a picture for twice.
  void LoadPictureWithTwice(TStream& stream, TStream& twice);
  // For a form that does not know yet the density it draws at: reads only the size of the bitmap
  // file at the stream's position, its headers checked as LoadPicture checks them, so that its
  // decoding later cannot fail; sizes the control, and holds and draws no picture until one is
  // loaded.
  void LoadPictureSize(TStream& stream);
  void Paint(TCanvas& canvas, const TPaintPlace& place) override;
  // Resamples the picture for the place a few rows at a time.
  bool PreparePaint(const TPaintPlace& place, std::size_t pixels) override;

 private:
  // The picture that the place's size is resampled from.
  const TBitmap& SourceFor(const TPaintPlace& place) const;
  // The picture for the paint rectangle's size: one drawn for it, or one resampled, kept until
  // the size or the picture changes.
  const TBitmap& PictureFor(const TPaintPlace& place);

  // Takes the picture's size for scale 1, and repaints.
  void Resize(TBitmapSize size);

  TBitmapSize size_;  // the picture's, in the layout's pixels
  TBitmap picture_;
  TBitmap twice_;
  TBitmap resampled_;
  std::unique_ptr<TKeyedResampling> resampling_;  // of resampled_, while it is made in steps
  bool autoSize_ = false;
};

// A flat, transparent button with no caption: idle it draws nothing; under the pointer it has
// the hot look, while pressed the pressed look.
class TSpeedButton : public TControl {
 public:
  explicit TSpeedButton(TComponent* owner) : TControl(owner) {}
  static const ClassInfo& StaticClass();
  const ClassInfo& Class() const override { return StaticClass(); }

  // Read and kept, never used: every speed button here is flat.
  bool Flat() const { return flat_; }
  void SetFlat(bool flat) { flat_ = flat; }
  bool Hot() const { return hot_; }
  bool Down() const { return down_; }

  void Paint(TCanvas& canvas, const TPaintPlace& place) override;
  void MouseDown(TMouseButton button, int x, int y, bool doubleClick) override;
  void MouseUp(TMouseButton button, int x, int y) override;
  void MouseMove(int x, int y) override;
  void MouseEnter() override;
  void MouseLeave() override;

 protected:
  bool DoubleClickActsAgain() const override { return true; }

 private:
  bool flat_ = false;
  bool hot_ = false;
  bool down_ = false;  // shown pressed: the left button is down and the pointer inside
};

// A text in the control's rectangle, in its font and colour, aligned and wrapped as set; opaque
// labels first fill their rectangle with the form's colour.
class TLabel : public TControl {
 public:
  explicit TLabel(TComponent* owner);
  static const ClassInfo& StaticClass();
  const ClassInfo& Class() const override { return StaticClass(); }

  std::string Caption() const { return caption_; }
  // Repaints the label; a new caption is told to its form, whose live region it may be.
  void SetCaption(const std::string& caption);
  TFont* Font() const { return font_.get(); }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment) { alignment_ = alignment; }
  TTextVerticalLayout Layout() const { return layout_; }
  void SetLayout(TTextVerticalLayout layout) { layout_ = layout; }
  // Read and kept, never used: a label keeps the size its description gives it.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize) { autoSize_ = autoSize; }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wordWrap) { wordWrap_ = wordWrap; }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

  void Paint(TCanvas& canvas, const TPaintPlace& place) override;

 private:
  std::string caption_;
  std::unique_ptr<TFont> font_;
  TAlignment alignment_ = TAlignment::taLeftJustify;
  TTextVerticalLayout layout_ = TTextVerticalLayout::tlTop;
  bool autoSize_ = true;
  bool wordWrap_ = false;
  bool transparent_ = false;
};
