// The store's collection: default names and the attributes shown by a collection editor.
#include "store/DaneItems.h"

#include "store/Dane.h"

// Creates the store's items through the factory given to the base class, gives new ones a free
// default name, and reaches the store by a plain pointer that it does not own.
TDaneItems::TDaneItems(TDane* store) : TCollection([] { return new TDaneItem; }), store_(store) {}

const ClassInfo& TDaneItems::StaticClass() {
  static const ClassInfo info("TDaneItems", &TCollection::StaticClass());
  return info;
}

TPersistent* TDaneItems::Owner() const { return store_; }

std::string TDaneItems::Attr(int index) const { return index == 0 ? "Name" : ""; }

std::string TDaneItems::ItemAttr(int index, int itemIndex) const {
  return index == 0 ? Item(itemIndex).Name() : "";
}

void TDaneItems::NameNewItem(TCollectionItem& item) {
  // With DaneItem1 and DaneItem3 present, 1 is taken and 2 is chosen. The new item is itself
  // skipped in the search, and the loop ends because finitely many items can take only finitely
  // many numbers.
  for (int number = 1;; ++number) {
    const std::string candidate = "DaneItem" + std::to_string(number);
    bool taken = false;
    for (int i = 0; i < Count() && !taken; ++i) {
      const TDaneItem& other = Item(i);
      taken = &other != &item && SameName(other.Name(), candidate);
    }
    if (!taken) {
      static_cast<TDaneItem&>(item).SetName(candidate);
      return;
    }
  }
}
