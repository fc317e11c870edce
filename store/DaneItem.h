// An item of the data store: a named blob of bytes, held zlib-compressed or plain, with the name
// and size of the file it came from.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Collection.h"
#include "core/Event.h"
#include "core/Stream.h"

enum TCompressionLevel : std::uint8_t { clNone, clFastest, clDefault, clMax };

using TDaneEvent = TEvent<void(TPersistent* sender, TStream* stream)>;

class TDane;

class TDaneItem : public TCollectionItem {
 public:
  TDaneItem();
  // Releases the data, leaves the collection, then raises OnDestroy.
  ~TDaneItem() override;

  static const ClassInfo& StaticClass();
  const ClassInfo& Class() const override { return StaticClass(); }

  std::int32_t Tag() const { return tag_; }
  void SetTag(std::int32_t tag) { tag_ = tag; }
  std::string Name() const { return name_; }
  // Nothing happens for a name equal to the present one under the locale comparison; a name that
  // another item of the store has raises "Taka nazwa danych już istnieje".
  void SetName(const std::string& name);
  std::string FileName() const { return fileName_; }
  std::int32_t FileSize() const { return fileSize_; }
  // Take effect only while the store is being read from a window description.
  void SetFileName(const std::string& fileName);
  void SetFileSize(std::int32_t fileSize);
  // The number of bytes held, in encoded form; writes are ignored.
  std::int32_t Size() const { return static_cast<std::int32_t>(data_.Size()); }
  void SetSize(std::int32_t) {}
  // "100%" while FileSize is 0, else Size / FileSize × 100 with two decimals and "%".
  std::string Ratio() const;
  void SetRatio(const std::string&) {}

  TCompressionLevel Compression() const { return compression_; }
  // Re-encodes the content at the new level; while the store is loading only records it.
  void SetCompression(TCompressionLevel level);

  // Replaces the content with the whole of `source`, encoded at the present level.
  void LoadFromStream(TStream* source);
  // Writes the decoded content into `target` at its position.
  void SaveToStream(TStream* target);
  // The item's own stream holding the decoded content, at position 0; the item stays plain.
  TMemoryStream* DataStream();
  // A stream of the decoded content from its first byte that leaves the item as it is: for a
  // reader that takes the content once, compressed content is inflated as it is read, never held
  // whole. It reads the item's bytes: the item must last, its content unchanged, while it does.
  std::unique_ptr<TStream> ContentStream() const;
  // The "StoredItem" payload: the number of bytes held, 32-bit little-endian, then the bytes.
  void ReadData(TStream& stream);
  void WriteData(TStream& stream);
  void DefineProperties(TFiler& filer) override;

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TDaneEvent OnBeforeLoad;
  TDaneEvent OnBeforeSave;
  TNotifyEvent OnAfterLoad;
  TNotifyEvent OnAfterSave;

 protected:
  // Copies Tag and the held bytes into another item; nothing else.
  void CopyTo(TPersistent& destination) const override;

 private:
  // LoadFromStream; a plain content is taken over from `source` instead of copied when the
  // caller gives it up.
  void Load(TStream* source, TMemoryStream* givenUp);
  // The store that owns the item's collection, if any.
  const TDane* Store() const;
  bool StoreIsLoading() const;

  std::int32_t tag_ = 0;
  std::string name_;
  std::string fileName_;
  std::int32_t fileSize_ = 0;
  TMemoryStream data_;
  TCompressionLevel compression_ = clDefault;
};
