// Contents and stores for the data store's tests.
#include "tests/unit/store/StoreFixtures.h"

// Makes repeatable bytes, moves them into and out of memory streams, and sets up the stores and
// event logs that the store's tests share. Nothing here depends on time or on earlier calls, so
// equal arguments give equal contents.
std::string Content(std::size_t size, unsigned seed) {
  std::string bytes(size, '\0');
  unsigned state = seed;
  for (std::size_t i = 0; i < size; ++i) {
    // Unsigned arithmetic wraps on overflow by definition, so the sequence is well defined.
    state = state * 1103515245u + 12345u;
    // Runs of a few colours, as in a painted picture.
    bytes[i] = static_cast<char>((i / 97 % 7) * 31 + ((state >> 28) & 1));
  }
  return bytes;
}

TMemoryStream StreamOf(const std::string& bytes) {
  TMemoryStream stream;
  stream.Write(bytes.data(), bytes.size());
  // Writing leaves the position at the end, where a reader would find nothing.
  stream.SetPosition(0);
  return stream;
}

std::string BytesOf(const TMemoryStream& stream) {
  return std::string(stream.Bytes().begin(), stream.Bytes().end());
}

std::string PayloadOf(TDaneItem& item) {
  TMemoryStream payload;
  item.WriteData(payload);
  return BytesOf(payload);
}

Store::Store(const std::vector<std::string>& names) {
  // An item has its default name until SetName, which throws if an earlier item has the same name
  // in any letter case.
  for (const std::string& name : names) dane.StoredItems()->Add().SetName(name);
}

void EventLog::Watch(TDaneItem& item) {
  // The returned handler copies the name but holds the log by pointer, so the log must outlive the
  // item's events.
  auto named = [this](std::string name) {
    return [this, name](TPersistent*, TStream* stream) {
      // Logs "BeforeLoad(stream)" when a stream was passed and plain "BeforeLoad" when it was
      // null.
      events.push_back(name + (stream != nullptr ? "(stream)" : ""));
    };
  };
  item.OnBeforeLoad.Bind("BeforeLoad", named("BeforeLoad"));
  item.OnBeforeSave.Bind("BeforeSave", named("BeforeSave"));
  item.OnAfterLoad.Bind("AfterLoad", [this](TPersistent*) { events.push_back("AfterLoad"); });
  item.OnAfterSave.Bind("AfterSave", [this](TPersistent*) { events.push_back("AfterSave"); });
}
