// Small classes with every kind of published property, for reading and writing descriptions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ClassInfo.h"
#include "core/Collection.h"
#include "core/Component.h"
#include "core/Event.h"

enum class Shape { Round, Square, Star };
enum SampleStyle : std::uint32_t { StyleBold = 1, StyleItalic = 2, StyleUnderline = 4 };

class TSampleFont : public TPersistent {
 public:
  static const ClassInfo& StaticClass();
  const ClassInfo& Class() const override { return StaticClass(); }

  std::int32_t Height() const { return height_; }
  void SetHeight(std::int32_t height) { height_ = height; }
  std::uint32_t Style() const { return style_; }
  void SetStyle(std::uint32_t style) { style_ = style; }

 private:
  std::int32_t height_ = 11;
  std::uint32_t style_ = 0;
};

// An item with a binary property of its own form, "Payload".
class TSampleItem : public TCollectionItem {
 public:
  ~TSampleItem() override;
  static const ClassInfo& StaticClass();
  const ClassInfo& Class() const override { return StaticClass(); }

  std::string Label() const { return label_; }
  void SetLabel(const std::string& label) { label_ = label; }
  std::int32_t Tag() const { return tag_; }
  void SetTag(std::int32_t tag) { tag_ = tag; }
  std::string payload;

  void DefineProperties(TFiler& filer) override;

 protected:
  // Copies the tag and the payload into another sample item.
  void CopyTo(TPersistent& destination) const override;

 private:
  std::string label_;
  std::int32_t tag_ = 0;
};

// Names each new item "Item<count>", and refuses a sixth.
class TSampleItems : public TCollection {
 public:
  TSampleItems();
  static const ClassInfo& StaticClass();
  const ClassInfo& Class() const override { return StaticClass(); }
  // The labels of the items destroyed while the collection was whole, in order.
  std::vector<std::string> destroyed;

 protected:
  void NameNewItem(TCollectionItem& item) override;
};

class TSampleForm;

class TSampleControl : public TComponent {
 public:
  explicit TSampleControl(TComponent* owner);
  ~TSampleControl() override;
  static const ClassInfo& StaticClass();
  const ClassInfo& Class() const override { return StaticClass(); }

  std::int32_t Left() const { return left_; }
  void SetLeft(std::int32_t left) { left_ = left; }
  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption) { caption_ = caption; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  Shape Outline() const { return outline_; }
  void SetOutline(Shape outline) { outline_ = outline; }
  TSampleFont* Font() const { return font_; }
  TSampleItems* Items() const { return items_; }

  TEvent<void(TComponent*)> OnClick;
  TEvent<void(TComponent*, int)> OnMove;

  void Loaded() override;

 private:
  std::int32_t left_ = 0;
  std::string caption_;
  bool visible_ = true;
  Shape outline_ = Shape::Round;
  TSampleFont* font_;
  TSampleItems* items_;
};

class TSampleForm : public TComponent {
 public:
  explicit TSampleForm(TComponent* owner = nullptr) : TComponent(owner) {}
  static const ClassInfo& StaticClass();
  const ClassInfo& Class() const override { return StaticClass(); }

  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption) { caption_ = caption; }

  void ButtonClick(TComponent* sender) { clicks.push_back(sender->Name()); }
  void PanelMove(TComponent* sender, int distance) {
    clicks.push_back(sender->Name() + " moved " + std::to_string(distance));
  }

  void Loaded() override;

  TSampleControl* Button = nullptr;
  TSampleControl* Panel = nullptr;
  std::vector<std::string> clicks;
  // One entry a Loaded notification: the component told, and those still loading then.
  std::vector<std::string> loadedLog;

 private:
  std::string caption_;
};

// Records that `component` was told Loaded, with the components of `form` still loading.
void RecordLoaded(TSampleForm& form, const TComponent& component);

const ClassRegistry& SampleClasses();
