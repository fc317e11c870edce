// The data store component: named binary items carried inside a window description.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Component.h"
#include "core/Event.h"
#include "store/DaneItems.h"

using TmxExtractError =
    TEvent<void(TPersistent* sender, const std::string& path, const std::string& fileName)>;
using TmxBeforeExtract =
    TEvent<void(TPersistent* sender, std::string& path, std::string& fileName, bool& canExtract)>;
using TmxAfterExtract = TmxExtractError;

class TDane : public TComponent {
 public:
  explicit TDane(TComponent* owner);
  // Destroys the collection (the items last first), then the component.
  ~TDane() override;

  static const ClassInfo& StaticClass();
  const ClassInfo& Class() const override { return StaticClass(); }

  TDaneItems* StoredItems() const { return storedItems_.get(); }
  // Empties this store's collection, then adds a copy (tag and data) of each item of `items`.
  void SetStoredItems(const TDaneItems* items) { storedItems_->Assign(items); }

  // Nothing for an index at or past the end; a negative index raises the collection's error.
  TDaneItem* GetItem(std::int32_t index) const;
  // The first item whose name equals `name` under the locale comparison, or nothing.
  TDaneItem* FindItem(const std::string& name) const;

  // Totals over the items, computed on every read; writes are ignored.
  std::int32_t Size() const;
  std::int32_t OriginalSize() const;
  std::string Ratio() const;
  void SetSize(std::int32_t) {}
  void SetOriginalSize(std::int32_t) {}
  void SetRatio(const std::string&) {}

  // Where a window designer showed the store; kept in the description, not used.
  std::int32_t Left() const { return left_; }
  void SetLeft(std::int32_t left) { left_ = left; }
  std::int32_t Top() const { return top_; }
  void SetTop(std::int32_t top) { top_ = top; }

  // Declared and kept in the description; nothing raises them.
  TmxExtractError OnExtractError;
  TmxBeforeExtract OnBeforeExtract;
  TmxAfterExtract OnAfterExtract;

 private:
  std::unique_ptr<TDaneItems> storedItems_;
  std::int32_t left_ = 0;
  std::int32_t top_ = 0;
};

// "100%" when `original` is 0, else size / original × 100, with two decimals, and "%".
std::string RatioText(std::int32_t size, std::int32_t original);
