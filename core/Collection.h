// Collections: lists of items of one item class, which own their items.
#pragma once

#include <functional>
#include <vector>

#include "core/Persistent.h"

class TCollection;

class TCollectionItem : public TPersistent {
 public:
  // An item is made outside its collection; TCollection::Add puts it in.
  TCollectionItem() = default;
  // Leaves the collection, if still in one.
  ~TCollectionItem() override;
  TCollectionItem(const TCollectionItem&) = delete;
  TCollectionItem& operator=(const TCollectionItem&) = delete;

  static const ClassInfo& StaticClass();
  const ClassInfo& Class() const override { return StaticClass(); }

  TCollection* Collection() const { return collection_; }
  int Index() const;

 protected:
  // Takes the item out of its collection without destroying it.
  void LeaveCollection();

 private:
  friend class TCollection;
  TCollection* collection_ = nullptr;
};

class TCollection : public TPersistent {
 public:
  using ItemFactory = std::function<TCollectionItem*()>;
  explicit TCollection(ItemFactory createItem) : createItem_(std::move(createItem)) {}
  // Destroys the items, the last first.
  ~TCollection() override;
  TCollection(const TCollection&) = delete;
  TCollection& operator=(const TCollection&) = delete;

  static const ClassInfo& StaticClass();
  const ClassInfo& Class() const override { return StaticClass(); }

  // Appends a new item and lets NameNewItem name it; an item that cannot be named is destroyed
  // and the error passes on.
  TCollectionItem& Add();
  int Count() const { return static_cast<int>(items_.size()); }
  // Raises EListError "List index out of bounds (%d)" outside 0 to Count() - 1.
  TCollectionItem& Item(int index) const;
  // Destroys every item, the last first.
  void Clear();
  // Empties this collection, then adds an item for each item of `source` and assigns it.
  void Assign(const TPersistent* source) override;
  // The object that the collection belongs to; nothing by default.
  virtual TPersistent* Owner() const { return nullptr; }

 protected:
  // Called for every item just inserted.
  virtual void NameNewItem(TCollectionItem& item);

 private:
  friend class TCollectionItem;
  ItemFactory createItem_;
  std::vector<TCollectionItem*> items_;  // owned
};
