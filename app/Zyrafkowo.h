// The main window, Zyrafkowo: its 27 components, its creation step, and the handlers that glue
// the keys to the calculator and the pictures to the store.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "calc/CalculatorState.h"
#include "store/Dane.h"
#include "ui/Controls.h"
#include "ui/Form.h"

class TZyrafkowo : public TForm {
 public:
  explicit TZyrafkowo(TComponent* owner);
  static const ClassInfo& StaticClass();
  const ClassInfo& Class() const override { return StaticClass(); }
  const ClassRegistry& Classes() const override;

  TImage* Tlo = nullptr;
  TDane* Grafika = nullptr;
  TSpeedButton* Pk7 = nullptr;
  TSpeedButton* Pk4 = nullptr;
  TSpeedButton* Pk5 = nullptr;
  TSpeedButton* Pk8 = nullptr;
  TSpeedButton* Pk9 = nullptr;
  TSpeedButton* Pk6 = nullptr;
  TSpeedButton* PkMnoz = nullptr;
  TSpeedButton* PkDziel = nullptr;
  TSpeedButton* PkUsun = nullptr;
  TSpeedButton* PkWyczysc = nullptr;
  TSpeedButton* PkMinus = nullptr;
  TSpeedButton* PkPlus = nullptr;
  TSpeedButton* PkZnak = nullptr;
  TSpeedButton* PkWynik = nullptr;
  TSpeedButton* Pk3 = nullptr;
  TSpeedButton* Pk2 = nullptr;
  TSpeedButton* Pk1 = nullptr;
  TSpeedButton* Pk0 = nullptr;
  TSpeedButton* PkK = nullptr;
  TImage* ImgLogo = nullptr;
  TImage* PkMini = nullptr;
  TImage* PkX = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Calc = nullptr;
  TLabel* Label2 = nullptr;

  void FormCreate(TPersistent* sender);
  void CalcKeyPress(TPersistent* sender, char& key);
  void Pk0Click(TPersistent* sender);
  void PkUsunClick(TPersistent* sender);
  void PkWyczyscClick(TPersistent* sender);
  void PkZnakClick(TPersistent* sender);
  void PkPlusClick(TPersistent* sender);
  void PkMinusClick(TPersistent* sender);
  void PkMnozClick(TPersistent* sender);
  void PkDzielClick(TPersistent* sender);
  void PkWynikClick(TPersistent* sender);
  void TloMouseDown(TPersistent* sender, TMouseButton button, TShiftState shift, int x, int y);
  void ImgLogoClick(TPersistent* sender);
  void PkMiniClick(TPersistent* sender);
  void PkMiniMouseEnter(TPersistent* sender);
  void PkMiniMouseLeave(TPersistent* sender);
  void PkXClick(TPersistent* sender);
  void PkXMouseEnter(TPersistent* sender);
  void PkXMouseLeave(TPersistent* sender);

 protected:
  // Each picture shown is read again for the new density.
  void DensityChanged() override;
  // The pictures only checked before the density was known, and not shown again since, are
  // decoded for scale 1.
  void DensityKnown() override;

 private:
  // Presses on the calculator the key that `sender` is (app/KeyComponents.h); a component that is
  // no key is an error.
  void PressKeyOf(TPersistent* sender);
  // The display, the keys, the round buttons and the address, in that fixed order.
  void ShowPartsToScreenReaders();
  // Shows the store's item `name`, a bitmap file, in the picture control; where the form is drawn
  // above scale 1 and the program has the item drawn for twice the density, `name` followed by
  // "@2x", that item alone is decoded, the other only sized. Before the form knows its density the
  // item is only checked and sized, and decoded once it does (DensityKnown, DensityChanged).
  void ShowSkinItem(TImage& image, const std::string& name);
  // The decoded content of the item shown in the picture control, at position 0. The round
  // buttons' items, shown again at every hover, are decoded once and stay so in the store; the
  // background's, read once into a picture, stays compressed and is inflated as the picture is
  // read, through `reader`, so that the program never holds it twice, inflated and as a picture.
  TStream& SkinContent(const TImage& image, TDaneItem& item, std::unique_ptr<TStream>& reader);
  // The store's item drawn for twice the density, or none. The programs carry these items apart
  // from the window description, as the store GRAFIKA2X of their own, read when first needed, so
  // that a window at scale 1 never reads them.
  TDaneItem* ItemAtTwice(const std::string& name);

  std::map<TImage*, std::string> shownItems_;  // what each picture control shows
  // The item each picture control was last sized by, without decoding, before the density was
  // known: what it shows where nothing decodes a picture for it after.
  std::map<TImage*, std::string> checkedItems_;
  std::unique_ptr<TDane> picturesApart_;  // the store GRAFIKA2X, once read
};

// The one main window.
extern TZyrafkowo* Zyrafkowo;
// The calculator state: one set for the whole program, beside the window.
extern CalculatorState CalculatorData;
