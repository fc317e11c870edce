// The data store's collection of items: it names new items and answers for its store.
#pragma once

#include <string>

#include "core/Collection.h"
#include "store/DaneItem.h"

class TDaneItems : public TCollection {
 public:
  explicit TDaneItems(TDane* store);

  static const ClassInfo& StaticClass();
  const ClassInfo& Class() const override { return StaticClass(); }

  TDaneItem& Item(int index) const { return static_cast<TDaneItem&>(TCollection::Item(index)); }
  TDaneItem& Add() { return static_cast<TDaneItem&>(TCollection::Add()); }
  TPersistent* Owner() const override;
  TDane* Store() const { return store_; }

  // For a collection editor: one attribute, "Name", whose value is an item's name.
  int AttrCount() const { return 1; }
  std::string Attr(int index) const;
  std::string ItemAttr(int index, int itemIndex) const;

 protected:
  // The lowest free "DaneItem%d", comparing with the letters a to z folded.
  void NameNewItem(TCollectionItem& item) override;

 private:
  TDane* store_;
};
