// The sample classes' declarations of what a description may set.
#include "tests/unit/core/SampleClasses.h"

#include <stdexcept>

#include "core/Publish.h"
#include "core/Stream.h"

const ClassInfo& TSampleFont::StaticClass() {
  static const ClassInfo info =
      Publish<TSampleFont>("TSampleFont", TPersistent::StaticClass())
          .Integer("Height", &TSampleFont::Height, &TSampleFont::SetHeight, 11)
          .Set("Style", &TSampleFont::Style, &TSampleFont::SetStyle,
               {"fsBold", "fsItalic", "fsUnderline"})
          .Info();
  return info;
}

const ClassInfo& TSampleItem::StaticClass() {
  static const ClassInfo info = Publish<TSampleItem>("TSampleItem", TCollectionItem::StaticClass())
                                    .Integer("Tag", &TSampleItem::Tag, &TSampleItem::SetTag)
                                    .String("Label", &TSampleItem::Label, &TSampleItem::SetLabel)
                                    .Info();
  return info;
}

TSampleItem::~TSampleItem() {
  if (auto* items = dynamic_cast<TSampleItems*>(Collection())) items->destroyed.push_back(label_);
}

void TSampleItem::CopyTo(TPersistent& destination) const {
  auto* item = dynamic_cast<TSampleItem*>(&destination);
  if (item == nullptr) {
    TCollectionItem::CopyTo(destination);
    return;
  }
  item->tag_ = tag_;
  item->payload = payload;
}

void TSampleItem::DefineProperties(TFiler& filer) {
  filer.DefineBinaryProperty(
      "Payload",
      [this](TStream& stream) {
        payload.assign(static_cast<std::size_t>(stream.Size()), '\0');
        stream.ReadBuffer(payload.data(), payload.size());
      },
      [this](TStream& stream) { stream.Write(payload.data(), payload.size()); }, !payload.empty());
}

TSampleItems::TSampleItems() : TCollection([] { return new TSampleItem; }) {}

const ClassInfo& TSampleItems::StaticClass() {
  static const ClassInfo info("TSampleItems", &TCollection::StaticClass());
  return info;
}

void TSampleItems::NameNewItem(TCollectionItem& item) {
  if (Count() > 5) throw std::runtime_error("no more than five items");
  static_cast<TSampleItem&>(item).SetLabel("Item" + std::to_string(Count()));
}

TSampleControl::TSampleControl(TComponent* owner)
    : TComponent(owner), font_(new TSampleFont), items_(new TSampleItems) {}

TSampleControl::~TSampleControl() {
  delete items_;
  delete font_;
}

const ClassInfo& TSampleControl::StaticClass() {
  static const ClassInfo info =
      Publish<TSampleControl>("TSampleControl", TComponent::StaticClass())
          .Creatable()
          .Integer("Left", &TSampleControl::Left, &TSampleControl::SetLeft, 0)
          .String("Caption", &TSampleControl::Caption, &TSampleControl::SetCaption)
          .Boolean("Visible", &TSampleControl::Visible, &TSampleControl::SetVisible, true)
          .Enumeration("Outline", &TSampleControl::Outline, &TSampleControl::SetOutline,
                       {"shRound", "shSquare", "shStar"}, Shape::Round)
          .Object("Font", &TSampleControl::Font)
          .Collection("Items", &TSampleControl::Items)
          .Event("OnClick", &TSampleControl::OnClick)
          .Event("OnMove", &TSampleControl::OnMove)
          .Info();
  return info;
}

void TSampleControl::Loaded() {
  TComponent::Loaded();
  if (auto* form = dynamic_cast<TSampleForm*>(Owner())) RecordLoaded(*form, *this);
}

const ClassInfo& TSampleForm::StaticClass() {
  static const ClassInfo info =
      Publish<TSampleForm>("TSampleForm", TComponent::StaticClass())
          .String("Caption", &TSampleForm::Caption, &TSampleForm::SetCaption)
          .Method("ButtonClick", &TSampleForm::ButtonClick)
          .Method("PanelMove", &TSampleForm::PanelMove)
          .Field("Button", &TSampleForm::Button)
          .Field("Panel", &TSampleForm::Panel)
          .Info();
  return info;
}

void TSampleForm::Loaded() {
  TComponent::Loaded();
  RecordLoaded(*this, *this);
}

void RecordLoaded(TSampleForm& form, const TComponent& component) {
  std::string entry = component.Name() + ":";
  if (form.IsLoading()) entry += " " + form.Name();
  for (const TComponent* other : form.Components()) {
    if (other->IsLoading()) entry += " " + other->Name();
  }
  form.loadedLog.push_back(entry);
}

const ClassRegistry& SampleClasses() {
  static const ClassRegistry classes{&TSampleControl::StaticClass()};
  return classes;
}
