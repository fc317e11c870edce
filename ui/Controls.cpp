// Windowless controls: rectangles, clicks, and how each kind paints.
#include "ui/Controls.h"

#include <utility>

#include "core/Publish.h"
#include "ui/Form.h"
#include "ui/Resample.h"

const ClassInfo& TControl::StaticClass() {
  static const ClassInfo info =
      Publish<TControl>("TControl", TComponent::StaticClass())
          .Integer("Left", &TControl::Left, &TControl::SetLeft)
          .Integer("Top", &TControl::Top, &TControl::SetTop)
          .Integer("Width", &TControl::Width, &TControl::SetWidth)
          .Integer("Height", &TControl::Height, &TControl::SetHeight)
          .Enumeration("Cursor", &TControl::Cursor, &TControl::SetCursor,
                       {"crDefault", "crHandPoint"}, TCursor::crDefault)
          .Boolean("Enabled", &TControl::Enabled, &TControl::SetEnabled, true)
          .String("Hint", &TControl::Hint, &TControl::SetHint)
          .Boolean("Visible", &TControl::Visible, &TControl::SetVisible, true)
          .Event("OnClick", &TControl::OnClick)
          .Event("OnMouseDown", &TControl::OnMouseDown)
          .Event("OnMouseEnter", &TControl::OnMouseEnter)
          .Event("OnMouseLeave", &TControl::OnMouseLeave)
          .Info();
  return info;
}

void TControl::SetBounds(int left, int top, int width, int height) {
  Invalidate();
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Invalidate();
}

void TControl::SetVisible(bool visible) {
  visible_ = visible;
  Invalidate();
}

TForm* TControl::Form() const {
  for (TComponent* parent = Parent(); parent != nullptr; parent = parent->Parent()) {
    if (auto* form = dynamic_cast<TForm*>(parent)) return form;
  }
  return nullptr;
}

void TControl::Invalidate() {
  if (TForm* form = Form()) form->Invalidate();
}

void TControl::Paint(TCanvas&, const TPaintPlace&) {}

bool TControl::PreparePaint(const TPaintPlace&, std::size_t) { return true; }

void TControl::MouseDown(TMouseButton button, int x, int y, bool doubleClick) {
  TShiftState shift = doubleClick ? ssDouble : 0;
  if (button == TMouseButton::mbLeft) {
    pressed_ = true;
    secondPress_ = doubleClick;
    shift |= ssLeft;
  }
  shift |= button == TMouseButton::mbRight    ? ssRight
           : button == TMouseButton::mbMiddle ? ssMiddle
                                              : 0;
  OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, int x, int y) {
  if (button != TMouseButton::mbLeft || !pressed_) return;
  pressed_ = false;
  const bool inside = x >= 0 && y >= 0 && x < width_ && y < height_;
  if (inside && (!secondPress_ || DoubleClickActsAgain())) OnClick(this);
}

void TControl::MouseMove(int, int) {}
void TControl::MouseEnter() { OnMouseEnter(this); }
void TControl::MouseLeave() { OnMouseLeave(this); }

const ClassInfo& TImage::StaticClass() {
  static const ClassInfo info =
      Publish<TImage>("TImage", TControl::StaticClass())
          .Creatable()
          .Boolean("AutoSize", &TImage::AutoSize, &TImage::SetAutoSize, false)
          .Info();
  return info;
}

void TImage::LoadPicture(TStream& stream) {
  picture_.LoadFromStream(stream);
  twice_ = TBitmap();
  Resize(TBitmapSize{picture_.Width(), picture_.Height()});
}

void TImage::LoadPictureWithTwice(TStream& stream, TStream& twice) {
  const TBitmapSize size = TBitmap::SizeInStream(stream);
  TBitmap decoded;
  try {
    decoded.LoadFromStream(twice);
    if (decoded.Width() != 2 * size.Width || decoded.Height() != 2 * size.Height) {
      throw EInvalidGraphic("a picture for twice the density is not twice the size");
    }
  } catch (const EInvalidGraphic&) {
    LoadPicture(stream);
    throw;
  }
  picture_ = TBitmap();
  twice_ = std::move(decoded);
  Resize(size);
}

void TImage::LoadPictureSize(TStream& stream) {
  const TBitmapSize size = TBitmap::SizeInStream(stream);
  picture_ = TBitmap();
  twice_ = TBitmap();
  Resize(size);
}

void TImage::Resize(TBitmapSize size) {
  size_ = size;
  resampled_ = TBitmap();
  resampling_.reset();
  if (autoSize_ && size.Width > 0 && size.Height > 0) {
    SetBounds(Left(), Top(), size.Width, size.Height);
  }
  Invalidate();
}

const TBitmap& TImage::SourceFor(const TPaintPlace& place) const {
  // Above 1 from the picture for twice the density where there is one (and from it alone where
  // the other was not decoded).
  return (place.Scale > 1.0 || picture_.Empty()) && !twice_.Empty() ? twice_ : picture_;
}

bool TImage::PreparePaint(const TPaintPlace& place, std::size_t pixels) {
  const TRect& rect = place.Rect;
  const auto fits = [&](const TBitmap& picture) {
    return picture.Width() == rect.Width() && picture.Height() == rect.Height();
  };
  if ((picture_.Empty() && twice_.Empty()) || fits(picture_) || fits(twice_) || fits(resampled_))
    return true;
  if (!resampling_ || resampling_->Width() != rect.Width() ||
      resampling_->Height() != rect.Height()) {
    // The key colour, where the form cuts one out, stays exactly the key colour.
    resampling_ = std::make_unique<TKeyedResampling>(SourceFor(place), rect.Width(), rect.Height(),
                                                     place.Key);
  }
  if (!resampling_->Continue(pixels)) return false;
  resampled_ = resampling_->Result();
  resampling_.reset();
  return true;
}

const TBitmap& TImage::PictureFor(const TPaintPlace& place) {
  const TRect& rect = place.Rect;
  const auto fits = [&](const TBitmap& picture) {
    return picture.Width() == rect.Width() && picture.Height() == rect.Height();
  };
  if (fits(picture_)) return picture_;
  if (fits(twice_)) return twice_;
  // What a prepared paint left unmade is made now, whole.
  if (!fits(resampled_)) PreparePaint(place, static_cast<std::size_t>(-1));
  return resampled_;
}

void TImage::Paint(TCanvas& canvas, const TPaintPlace& place) {
  // Sized but not decoded yet, it draws nothing.
  if (picture_.Empty() && twice_.Empty()) return;
  canvas.DrawBitmap(PictureFor(place), place.Rect.Left, place.Rect.Top);
}

const ClassInfo& TSpeedButton::StaticClass() {
  static const ClassInfo info =
      Publish<TSpeedButton>("TSpeedButton", TControl::StaticClass())
          .Creatable()
          .Boolean("Flat", &TSpeedButton::Flat, &TSpeedButton::SetFlat, false)
          .Info();
  return info;
}

void TSpeedButton::Paint(TCanvas& canvas, const TPaintPlace& place) {
  if (down_) {
    canvas.DrawButtonLook(place.Rect, TButtonLook::Down);
  } else if (hot_) {
    canvas.DrawButtonLook(place.Rect, TButtonLook::Hot);
  }
}

void TSpeedButton::MouseDown(TMouseButton button, int x, int y, bool doubleClick) {
  if (button == TMouseButton::mbLeft) {
    down_ = true;
    Invalidate();
  }
  TControl::MouseDown(button, x, y, doubleClick);
}

void TSpeedButton::MouseUp(TMouseButton button, int x, int y) {
  if (button == TMouseButton::mbLeft && down_) {
    down_ = false;
    Invalidate();
  }
  TControl::MouseUp(button, x, y);
}

void TSpeedButton::MouseMove(int x, int y) {
  const bool inside = x >= 0 && y >= 0 && x < Width() && y < Height();
  if (pressed_ && inside != down_) {
    down_ = inside;
    Invalidate();
  }
}

void TSpeedButton::MouseEnter() {
  hot_ = true;
  Invalidate();
  TControl::MouseEnter();
}

void TSpeedButton::MouseLeave() {
  hot_ = false;
  Invalidate();
  TControl::MouseLeave();
}

TLabel::TLabel(TComponent* owner) : TControl(owner), font_(std::make_unique<TFont>()) {}

const ClassInfo& TLabel::StaticClass() {
  static const ClassInfo info =
      Publish<TLabel>("TLabel", TControl::StaticClass())
          .Creatable()
          .Enumeration("Alignment", &TLabel::Alignment, &TLabel::SetAlignment,
                       {"taLeftJustify", "taRightJustify", "taCenter"}, TAlignment::taLeftJustify)
          .Boolean("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize, true)
          .String("Caption", &TLabel::Caption, &TLabel::SetCaption)
          .Object("Font", &TLabel::Font)
          .Enumeration("Layout", &TLabel::Layout, &TLabel::SetLayout,
                       {"tlTop", "tlCenter", "tlBottom"}, TTextVerticalLayout::tlTop)
          .Boolean("Transparent", &TLabel::Transparent, &TLabel::SetTransparent, false)
          .Boolean("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap, false)
          .Info();
  return info;
}

void TLabel::SetCaption(const std::string& caption) {
  const bool changed = caption != caption_;
  caption_ = caption;
  Invalidate();
  if (TForm* form = Form(); changed && form != nullptr) form->CaptionChanged(*this);
}

void TLabel::SetTransparent(bool transparent) {
  transparent_ = transparent;
  Invalidate();
}

void TLabel::Paint(TCanvas& canvas, const TPaintPlace& place) {
  const TRect& rect = place.Rect;
  if (!transparent_) canvas.FillRect(rect, place.Background);
  TFontSpec font = font_->Spec();
  // The letters at the scale too, drawn by the shell at that size: sharp at every density.
  font.Height = ScaledPixels(font.Height, place.Scale);
  const TTextWidth measure = [&](std::string_view text) {
    return canvas.TextWidth(std::string(text), font);
  };
  const TRgb colour = RgbOf(font_->Color());
  for (const TPlacedLine& line :
       LayOutText(caption_, rect, TTextLayout{alignment_, layout_, wordWrap_}, measure,
                  canvas.LineHeight(font))) {
    canvas.DrawText(line.Text, line.X, line.Y, font, colour);
  }
}
