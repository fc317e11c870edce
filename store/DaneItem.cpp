// Items of the data store: names, figures, copying, and their encoding with zlib.
#include "store/DaneItem.h"

#include <algorithm>
#include <utility>

#include "core/Errors.h"
#include "core/LocaleText.h"
#include "core/Publish.h"
#include "core/ZlibStreams.h"
#include "store/Dane.h"
#include "store/DaneContentStream.h"
#include "store/DaneError.h"

namespace {

// zlib's level for each compressing level: 1, zlib's default (-1, which is 6), 9.
int ZlibLevel(TCompressionLevel level) {
  // clDefault takes the last branch. clNone would too, but Load asks for a level only when it
  // compresses.
  switch (level) {
    case clFastest:
      return 1;
    case clMax:
      return 9;
    default:
      return -1;
  }
}

// How much room a zlib stream of `compressed` bytes is given before it is inflated: the skin's
// pictures inflate to 20 to 40 times their size. Room only, not a limit: content that packs
// tighter grows as it is read, and a damaged size word makes the program take no more than this.
std::uint64_t RoomForInflating(std::uint64_t compressed) { return compressed * 64; }

}  // namespace

TDaneItem::TDaneItem() = default;

// When OnDestroy's handler runs, the item has no bytes and no collection, but its name, tag and
// other fields are still readable: members are destroyed after this body.
TDaneItem::~TDaneItem() {
  data_.Clear();
  LeaveCollection();
  OnDestroy(this);
}

const ClassInfo& TDaneItem::StaticClass() {
  // The enumeration's names stand in the order of TCompressionLevel's values, and the default
  // given here matches the initial value of compression_; change them together.
  static const ClassInfo info =
      Publish<TDaneItem>("TDaneItem", TCollectionItem::StaticClass())
          .Event("OnCreate", &TDaneItem::OnCreate)
          .Event("OnDestroy", &TDaneItem::OnDestroy)
          .Event("OnBeforeLoad", &TDaneItem::OnBeforeLoad)
          .Event("OnBeforeSave", &TDaneItem::OnBeforeSave)
          .Event("OnAfterLoad", &TDaneItem::OnAfterLoad)
          .Event("OnAfterSave", &TDaneItem::OnAfterSave)
          .Enumeration("Compression", &TDaneItem::Compression, &TDaneItem::SetCompression,
                       {"clNone", "clFastest", "clDefault", "clMax"}, clDefault)
          .Integer("Tag", &TDaneItem::Tag, &TDaneItem::SetTag)
          .String("Name", &TDaneItem::Name, &TDaneItem::SetName)
          .String("FileName", &TDaneItem::FileName, &TDaneItem::SetFileName)
          .Integer("FileSize", &TDaneItem::FileSize, &TDaneItem::SetFileSize)
          .Integer("Size", &TDaneItem::Size, &TDaneItem::SetSize)
          .String("Ratio", &TDaneItem::Ratio, &TDaneItem::SetRatio)
          .Info();
  return info;
}

const TDane* TDaneItem::Store() const {
  // An item outside a collection, or in one of another kind, has no store and so never counts as
  // loading.
  const auto* items = dynamic_cast<const TDaneItems*>(Collection());
  return items != nullptr ? items->Store() : nullptr;
}

bool TDaneItem::StoreIsLoading() const {
  const TDane* store = Store();
  return store != nullptr && store->IsLoading();
}

void TDaneItem::SetName(const std::string& name) {
  // A new spelling that the comparison holds equal to the present name is dropped, and the old
  // spelling stays.
  if (LocaleSameText(name, name_)) return;
  if (const TCollection* items = Collection()) {
    for (int i = 0; i < items->Count(); ++i) {
      const auto& other = static_cast<const TDaneItem&>(items->Item(i));
      // Thrown before the assignment below, so a refused name leaves the item as it was. An item
      // outside a collection has no rivals and takes any name.
      if (&other != this && LocaleSameText(other.name_, name))
        throw EDaneError(DuplicateNameMessage);
    }
  }
  name_ = name;
}

void TDaneItem::SetFileName(const std::string& fileName) {
  if (StoreIsLoading()) fileName_ = fileName;
}

void TDaneItem::SetFileSize(std::int32_t fileSize) {
  if (StoreIsLoading()) fileSize_ = fileSize;
}

std::string TDaneItem::Ratio() const { return RatioText(Size(), fileSize_); }

void TDaneItem::CopyTo(TPersistent& destination) const {
  auto* item = dynamic_cast<TDaneItem*>(&destination);
  if (item == nullptr) {
    TCollectionItem::CopyTo(destination);
    return;
  }
  if (item == this) return;
  item->tag_ = tag_;
  item->data_.Clear();
  item->data_.Write(data_.Bytes().data(), data_.Bytes().size());
}

void TDaneItem::LoadFromStream(TStream* source) { Load(source, nullptr); }

void TDaneItem::Load(TStream* source, TMemoryStream* givenUp) {
  // Cleared before the source is looked at: a null or empty source leaves the item empty and
  // raises no events. The source must not be the item's own stream, which this would empty.
  data_.Clear();
  if (source == nullptr || source->Size() == 0) return;
  source->SetPosition(0);
  // Raised before the size is taken, so a handler may still change the source's content.
  OnBeforeLoad(this, source);
  if (compression_ != clNone) {
    TCompressionStream compressor(data_, ZlibLevel(compression_));
    const auto size = static_cast<std::int32_t>(source->Size());
    // The count goes in ahead of the content and is compressed with it: a source of 10 bytes feeds
    // 14 to the compressor. SaveToStream reads it back to know how much to decode.
    compressor.WriteInt32LE(size);
    if (size > 0) compressor.CopyFrom(*source, static_cast<std::uint64_t>(size));
    fileSize_ = size;
  } else if (givenUp != nullptr) {
    // The caller passes one stream as both source and givenUp, so its bytes are moved, not copied.
    data_ = std::move(*givenUp);
    data_.SetPosition(data_.Size());
  } else {
    data_.CopyFrom(*source, 0);
  }
  OnAfterLoad(this);
}

void TDaneItem::SaveToStream(TStream* target) {
  if (target == nullptr) return;
  data_.SetPosition(0);
  OnBeforeSave(this, target);
  if (compression_ != clNone && data_.Size() > 0) {
    TDecompressionStream decompressor(data_);
    const std::int32_t size = decompressor.ReadInt32LE();
    // A negative size word is damage, not a count; a large one is copied only as far as the
    // compressed bytes really inflate, and then fails.
    if (size < 0) throw EReadError(StreamReadError);
    // Room for the whole content at once, where the target is in memory, so that none of it is
    // copied again as the target grows.
    if (auto* memory = dynamic_cast<TMemoryStream*>(target)) {
      memory->Reserve(memory->Position() +
                      std::min(static_cast<std::uint64_t>(size), RoomForInflating(data_.Size())));
    }
    if (size > 0) target->CopyFrom(decompressor, static_cast<std::uint64_t>(size));
  } else if (data_.Size() > 0) {
    target->CopyFrom(data_, data_.Size());
  }
  OnAfterSave(this);
}

void TDaneItem::SetCompression(TCompressionLevel level) {
  // The payload in a description is already encoded at the level recorded beside it, so encoding
  // it again here would spoil it.
  if (StoreIsLoading()) {
    compression_ = level;
    return;
  }
  if (level == compression_) return;
  TMemoryStream content;
  // Decoding needs the old level and Load the new one, hence the assignment between them. If
  // decoding throws, level and bytes stay as they were. A change of level therefore raises the
  // save events, then, if there is content, the load events.
  SaveToStream(&content);
  compression_ = level;
  Load(&content, &content);
}

TMemoryStream* TDaneItem::DataStream() {
  SetCompression(clNone);
  data_.SetPosition(0);
  return &data_;
}

std::unique_ptr<TStream> TDaneItem::ContentStream() const {
  return std::make_unique<TDaneContentStream>(data_.Bytes(),
                                              compression_ != clNone && data_.Size() > 0);
}

void TDaneItem::ReadData(TStream& stream) {
  // Read into a stream of its own first, so that a short payload leaves the item as it was; the
  // copy grows only with bytes really read, whatever the length word says.
  const std::int32_t size = stream.ReadInt32LE();
  // Cast to an unsigned 64-bit count, -1 would ask for 18,446,744,073,709,551,615 bytes.
  if (size < 0) throw EReadError(StreamReadError);
  TMemoryStream bytes;
  if (size > 0) bytes.CopyFrom(stream, static_cast<std::uint64_t>(size));
  data_ = std::move(bytes);
  data_.SetPosition(0);
}

void TDaneItem::WriteData(TStream& stream) {
  data_.SetPosition(0);
  // The bytes go out as held, without decoding: 3 held bytes make a payload of 7, beginning 03 00
  // 00 00.
  stream.WriteInt32LE(static_cast<std::int32_t>(data_.Size()));
  if (data_.Size() > 0) stream.CopyFrom(data_, data_.Size());
}

void TDaneItem::DefineProperties(TFiler& filer) {
  filer.DefineBinaryProperty(
      "StoredItem", [this](TStream& stream) { ReadData(stream); },
      [this](TStream& stream) { WriteData(stream); }, data_.Size() > 0);
}
