// Contents and stores for the data store's tests.
#pragma once

#include <string>
#include <vector>

#include "core/Stream.h"
#include "store/Dane.h"

// A bitmap-like content of `size` bytes: compressible, and the same on every run.
std::string Content(std::size_t size, unsigned seed = 1);
TMemoryStream StreamOf(const std::string& bytes);
std::string BytesOf(const TMemoryStream& stream);
// The "StoredItem" payload that an item writes: its held bytes after their count.
std::string PayloadOf(TDaneItem& item);

// A store of items named as given, added in order outside any loading.
struct Store {
  TDane dane{nullptr};
  explicit Store(const std::vector<std::string>& names = {});
  TDaneItem& operator[](int index) { return dane.StoredItems()->Item(index); }
};

// Records an item's events, in the order raised, with the stream each was given.
struct EventLog {
  std::vector<std::string> events;
  void Watch(TDaneItem& item);
};
