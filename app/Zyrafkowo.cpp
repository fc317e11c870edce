// The main window's creation step and handlers.
#include "app/Zyrafkowo.h"

#include <optional>
#include <string>
#include <utility>

#include "app/KeyComponents.h"
#include "app/WebAddress.h"
#include "calc/Calculator.h"
#include "calc/Display.h"
#include "core/DescriptionReader.h"
#include "core/Errors.h"
#include "core/Publish.h"

// Turns clicks on the window's controls into calls on a calculator that is made anew for each key,
// with the label Calc as its display and the global CalculatorData as its memory. StaticClass
// publishes the handlers and component fields by name, and FormCreate, which needs those fields
// set, puts the window into its starting state. Pictures go through ShowSkinItem, which finds them
// by name in the store Grafika and records in shownItems_ what each control shows. DensityChanged
// reads that record to add the drawings for twice the density when the scale rises later.
TZyrafkowo* Zyrafkowo = nullptr;
// A Calculator holds only references and is gone after each key, so what must last between keys,
// such as the running value and the pending operation, stays here.
CalculatorState CalculatorData;

namespace {

// The display text is the caption of the label Calc.
class CaptionDisplay : public Display {
 public:
  // Keeps a reference to the label, which must outlive this object; Press makes one for the length
  // of a single key.
  explicit CaptionDisplay(TLabel& label) : label_(label) {}
  std::string Text() const override { return label_.Caption(); }
  void SetText(const std::string& text) override { label_.SetCaption(text); }

 private:
  TLabel& label_;
};

// Runs one step on the calculator, with the display that Calc is.
template <typename Step>
void Press(TLabel& calc, Step step) {
  CaptionDisplay display(calc);
  Calculator calculator(CalculatorData, display);
  step(calculator);
}

}  // namespace

TZyrafkowo::TZyrafkowo(TComponent* owner) : TForm(owner) {}

const ClassInfo& TZyrafkowo::StaticClass() {
  using T = TZyrafkowo;
  // Each name is a plain string beside its member pointer, so the compiler does not notice when
  // the two drift apart after a renaming. The digit keys have one published handler between them,
  // Pk0Click, which learns from its sender which character to enter.
  static const ClassInfo info = Publish<T>("TZyrafkowo", TForm::StaticClass())
                                    .Method("FormCreate", &T::FormCreate)
                                    .Method("CalcKeyPress", &T::CalcKeyPress)
                                    .Method("Pk0Click", &T::Pk0Click)
                                    .Method("PkUsunClick", &T::PkUsunClick)
                                    .Method("PkWyczyscClick", &T::PkWyczyscClick)
                                    .Method("PkZnakClick", &T::PkZnakClick)
                                    .Method("PkPlusClick", &T::PkPlusClick)
                                    .Method("PkMinusClick", &T::PkMinusClick)
                                    .Method("PkMnozClick", &T::PkMnozClick)
                                    .Method("PkDzielClick", &T::PkDzielClick)
                                    .Method("PkWynikClick", &T::PkWynikClick)
                                    .Method("TloMouseDown", &T::TloMouseDown)
                                    .Method("ImgLogoClick", &T::ImgLogoClick)
                                    .Method("PkMiniClick", &T::PkMiniClick)
                                    .Method("PkMiniMouseEnter", &T::PkMiniMouseEnter)
                                    .Method("PkMiniMouseLeave", &T::PkMiniMouseLeave)
                                    .Method("PkXClick", &T::PkXClick)
                                    .Method("PkXMouseEnter", &T::PkXMouseEnter)
                                    .Method("PkXMouseLeave", &T::PkXMouseLeave)
                                    .Field("Tlo", &T::Tlo)
                                    .Field("Grafika", &T::Grafika)
                                    .Field("Pk7", &T::Pk7)
                                    .Field("Pk4", &T::Pk4)
                                    .Field("Pk5", &T::Pk5)
                                    .Field("Pk8", &T::Pk8)
                                    .Field("Pk9", &T::Pk9)
                                    .Field("Pk6", &T::Pk6)
                                    .Field("PkMnoz", &T::PkMnoz)
                                    .Field("PkDziel", &T::PkDziel)
                                    .Field("PkUsun", &T::PkUsun)
                                    .Field("PkWyczysc", &T::PkWyczysc)
                                    .Field("PkMinus", &T::PkMinus)
                                    .Field("PkPlus", &T::PkPlus)
                                    .Field("PkZnak", &T::PkZnak)
                                    .Field("PkWynik", &T::PkWynik)
                                    .Field("Pk3", &T::Pk3)
                                    .Field("Pk2", &T::Pk2)
                                    .Field("Pk1", &T::Pk1)
                                    .Field("Pk0", &T::Pk0)
                                    .Field("PkK", &T::PkK)
                                    .Field("ImgLogo", &T::ImgLogo)
                                    .Field("PkMini", &T::PkMini)
                                    .Field("PkX", &T::PkX)
                                    .Field("Label1", &T::Label1)
                                    .Field("Calc", &T::Calc)
                                    .Field("Label2", &T::Label2)
                                    .Info();
  return info;
}

// Covers the four classes that the component fields have. ItemAtTwice hands the same registry to
// ReadDescription for the store GRAFIKA2X, so a change here reaches that reading too.
const ClassRegistry& TZyrafkowo::Classes() const {
  static const ClassRegistry classes{&TImage::StaticClass(), &TSpeedButton::StaticClass(),
                                     &TLabel::StaticClass(), &TDane::StaticClass()};
  return classes;
}

// Needs the component fields filled in already, since it uses Calc, Tlo, Grafika, PkX and PkMini
// without testing them. A missing picture or key raises an error and the steps after it do not
// run.
void TZyrafkowo::FormCreate(TPersistent* sender) {
  // The calculator's creation values; the decimal separator is the comma for the whole run.
  Press(*Calc, [](Calculator& calculator) { calculator.Create(); });
  ShowSkinItem(*Tlo, "menu");
  // The leave handlers double as the way to give both buttons their resting pictures, "zam0" and
  // "min0"; they ignore the sender.
  PkXMouseLeave(sender);
  PkMiniMouseLeave(sender);
  Calc->SetTransparent(true);
  // The display is what a screen reader says after each key.
  SetLiveRegion(Calc);
  ShowPartsToScreenReaders();
}

void TZyrafkowo::ShowPartsToScreenReaders() {
  ShowAccessible(*Calc, TAccessibleRole::StaticText);
  for (int index = 0; index < KeyCount; ++index) {
    const Key key = static_cast<Key>(index);
    auto* button = dynamic_cast<TControl*>(FindComponent(std::string(ComponentOfKey(key))));
    if (button == nullptr)
      throw EReadError("The key " + std::string(ComponentOfKey(key)) + " is missing");
    ShowAccessible(*button, TAccessibleRole::PushButton, std::string(NameOfKey(key)));
  }
  ShowAccessible(*PkMini, TAccessibleRole::PushButton, "minimalizuj");
  ShowAccessible(*PkX, TAccessibleRole::PushButton, "zamknij");
  ShowAccessible(*ImgLogo, TAccessibleRole::Link, WebAddress);
}

void TZyrafkowo::CalcKeyPress(TPersistent*, char&) {}

void TZyrafkowo::PressKeyOf(TPersistent* sender) {
  const auto* component = dynamic_cast<const TComponent*>(sender);
  const std::string name = component != nullptr ? component->Name() : std::string();
  const std::optional<Key> key = KeyOfComponent(name);
  if (!key) throw EReadError("The component " + name + " is no key");
  Press(*Calc, [&](Calculator& calculator) { PressKey(calculator, *key); });
}

// The keys' handlers, as the description names them (the digits and the comma share Pk0Click):
// each presses the key that the clicked component is.
void TZyrafkowo::Pk0Click(TPersistent* sender) { PressKeyOf(sender); }
void TZyrafkowo::PkUsunClick(TPersistent* sender) { PressKeyOf(sender); }
void TZyrafkowo::PkWyczyscClick(TPersistent* sender) { PressKeyOf(sender); }
void TZyrafkowo::PkZnakClick(TPersistent* sender) { PressKeyOf(sender); }
void TZyrafkowo::PkPlusClick(TPersistent* sender) { PressKeyOf(sender); }
void TZyrafkowo::PkMinusClick(TPersistent* sender) { PressKeyOf(sender); }
void TZyrafkowo::PkMnozClick(TPersistent* sender) { PressKeyOf(sender); }
void TZyrafkowo::PkDzielClick(TPersistent* sender) { PressKeyOf(sender); }
void TZyrafkowo::PkWynikClick(TPersistent* sender) { PressKeyOf(sender); }

// Neither the button nor the position is looked at, so the window moves for whichever press
// reaches this handler.
void TZyrafkowo::TloMouseDown(TPersistent*, TMouseButton, TShiftState, int, int) {
  // The move goes to the main window itself, whichever control was pressed.
  ReleaseMouseCapture();
  if (NativeWindow() != nullptr) NativeWindow()->StartSystemMove();
}

void TZyrafkowo::ImgLogoClick(TPersistent*) {
  // Without a host there is no platform to ask, and the click does nothing.
  if (Host() != nullptr) Host()->Platform().OpenAddress(WebAddress);
}

void TZyrafkowo::PkMiniClick(TPersistent*) {
  if (Host() != nullptr) Host()->Minimise();
}
void TZyrafkowo::PkMiniMouseEnter(TPersistent*) { ShowSkinItem(*PkMini, "min1"); }
void TZyrafkowo::PkMiniMouseLeave(TPersistent*) { ShowSkinItem(*PkMini, "min0"); }

void TZyrafkowo::PkXClick(TPersistent*) { Close(); }
void TZyrafkowo::PkXMouseEnter(TPersistent*) { ShowSkinItem(*PkX, "zam1"); }
void TZyrafkowo::PkXMouseLeave(TPersistent*) { ShowSkinItem(*PkX, "zam0"); }

void TZyrafkowo::ShowSkinItem(TImage& image, const std::string& name) {
  TDaneItem* item = Grafika->FindItem(name);
  if (item == nullptr) throw EReadError("The picture " + name + " is missing");
  shownItems_[&image] = name;
  std::unique_ptr<TStream> content;
  if (!KnowsDensity()) {
    // Nothing is drawn before the window tells the density: the picture is checked and sized now,
    // and decoded once, for the density it is drawn at, when the form knows it.
    image.LoadPictureSize(SkinContent(image, *item, content));
    checkedItems_[&image] = name;
    return;
  }
  // Above scale 1 the picture for 1 is not drawn: only its size is read. Without the item for
  // twice the picture for 1 is resampled.
  TDaneItem* twice = Scale() > 1.0 ? ItemAtTwice(name) : nullptr;
  if (twice != nullptr) {
    std::unique_ptr<TStream> contentAtTwice;
    image.LoadPictureWithTwice(SkinContent(image, *item, content),
                               SkinContent(image, *twice, contentAtTwice));
  } else {
    image.LoadPicture(SkinContent(image, *item, content));
  }
}

TStream& TZyrafkowo::SkinContent(const TImage& image, TDaneItem& item,
                                 std::unique_ptr<TStream>& reader) {
  if (&image != Tlo) return *item.DataStream();
  reader = item.ContentStream();
  return *reader;
}

TDaneItem* TZyrafkowo::ItemAtTwice(const std::string& name) {
  if (picturesApart_ == nullptr && Host() != nullptr) {
    // Asked again until the shell has them: a page fetches them while it goes on drawing.
    const std::string_view description = Host()->Platform().Resource("GRAFIKA2X");
    if (description.empty()) return nullptr;
    auto store = std::make_unique<TDane>(nullptr);
    ReadDescription(description, *store, Classes());
    picturesApart_ = std::move(store);
  }
  return picturesApart_ != nullptr ? picturesApart_->FindItem(name + "@2x") : nullptr;
}

void TZyrafkowo::DensityChanged() {
  const std::map<TImage*, std::string> shown = shownItems_;
  for (const auto& [image, name] : shown) ShowSkinItem(*image, name);
}

void TZyrafkowo::DensityKnown() {
  // Where the density is not 1, DensityChanged has shown each picture again: what it could not
  // show keeps the picture for 1, as a picture that fails to load keeps the one it had.
  const std::map<TImage*, std::string> checked = std::move(checkedItems_);
  checkedItems_.clear();
  for (const auto& [image, name] : checked) {
    if (image->Picture().Empty() && image->PictureAtTwice().Empty()) {
      std::unique_ptr<TStream> content;
      image->LoadPicture(SkinContent(*image, *Grafika->FindItem(name), content));
    }
  }
}
