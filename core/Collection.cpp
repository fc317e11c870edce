// Collections and their items.
#include "core/Collection.h"

#include <algorithm>

#include "core/Errors.h"

TCollectionItem::~TCollectionItem() { LeaveCollection(); }

const ClassInfo& TCollectionItem::StaticClass() {
  static const ClassInfo info("TCollectionItem", &TPersistent::StaticClass());
  return info;
}

int TCollectionItem::Index() const {
  if (collection_ == nullptr) return -1;
  const auto& items = collection_->items_;
  return static_cast<int>(std::find(items.begin(), items.end(), this) - items.begin());
}

void TCollectionItem::LeaveCollection() {
  if (collection_ == nullptr) return;
  auto& items = collection_->items_;
  items.erase(std::remove(items.begin(), items.end(), this), items.end());
  collection_ = nullptr;
}

TCollection::~TCollection() { Clear(); }

const ClassInfo& TCollection::StaticClass() {
  static const ClassInfo info("TCollection", &TPersistent::StaticClass());
  return info;
}

TCollectionItem& TCollection::Add() {
  TCollectionItem* item = createItem_();
  items_.push_back(item);
  item->collection_ = this;
  try {
    NameNewItem(*item);
  } catch (...) {
    delete item;
    throw;
  }
  return *item;
}

TCollectionItem& TCollection::Item(int index) const {
  if (index < 0 || index >= Count()) throw EListError(index);
  return *items_[static_cast<std::size_t>(index)];
}

void TCollection::Clear() {
  while (!items_.empty()) delete items_.back();
}

void TCollection::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TCollection*>(source);
  if (other == nullptr) {
    TPersistent::Assign(source);
    return;
  }
  if (other == this) return;
  Clear();
  for (int i = 0; i < other->Count(); ++i) Add().Assign(&other->Item(i));
}

void TCollection::NameNewItem(TCollectionItem&) {}
