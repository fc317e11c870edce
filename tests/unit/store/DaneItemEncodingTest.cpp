// Encoding an item's content with zlib: levels, events, level changes, decoding once, the
// "StoredItem" payload, and damaged or crafted bytes.
#include <gtest/gtest.h>
#include <zlib.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/ZlibStreams.h"
#include "store/Dane.h"
#include "tests/unit/store/StoreFixtures.h"

namespace {

using namespace std::string_literals;

// What zlib itself inflates from an item's held bytes.
std::string Inflated(const std::string& compressed) {
  std::string out(compressed.size() * 20 + 64, '\0');
  uLongf length = out.size();
  EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(out.data()), &length,
                       reinterpret_cast<const Bytef*>(compressed.data()), compressed.size()),
            Z_OK);
  out.resize(length);
  return out;
}

std::string Held(TDaneItem& item) { return PayloadOf(item).substr(4); }

struct LevelCase {
  TCompressionLevel level;
  std::string header;  // the zlib header's two bytes
};

class EncodedAt : public testing::TestWithParam<LevelCase> {};

TEST_P(EncodedAt, HoldsOneZlibStreamOfTheSizeWordAndTheContent) {
  Store store({"min0"});
  store[0].SetCompression(GetParam().level);
  TMemoryStream content = StreamOf(Content(9030));
  content.SetPosition(content.Size());
  store[0].LoadFromStream(&content);
  EXPECT_EQ(store[0].FileSize(), 9030);
  const std::string held = Held(store[0]);
  EXPECT_EQ(held.substr(0, 2), GetParam().header);
  const std::string inflated = Inflated(held);
  ASSERT_EQ(inflated.size(), 9034u);
  EXPECT_EQ(inflated.substr(0, 4), "\x46\x23\x00\x00"s);
  EXPECT_EQ(inflated.substr(4), Content(9030));
  TMemoryStream decoded;
  store[0].SaveToStream(&decoded);
  EXPECT_EQ(BytesOf(decoded), Content(9030));
}

const LevelCase LevelCases[] = {
    {clFastest, "\x78\x01"},
    {clDefault, "\x78\x9C"},
    {clMax, "\x78\xDA"},
};
INSTANTIATE_TEST_SUITE_P(DaneItem, EncodedAt, testing::ValuesIn(LevelCases));

TEST(DaneItem, PlainContentIsHeldAsItIsAndLeavesFileSize) {
  Store store({"min0"});
  store[0].SetCompression(clNone);
  TMemoryStream content = StreamOf(Content(9030));
  content.SetPosition(100);
  store[0].LoadFromStream(&content);
  EXPECT_EQ(Held(store[0]), Content(9030));
  EXPECT_EQ(store[0].FileSize(), 0);
}

TEST(DaneItem, LoadingNothingEmptiesTheItemQuietly) {
  Store store({"min0"});
  TMemoryStream content = StreamOf(Content(9030));
  store[0].LoadFromStream(&content);
  EventLog log;
  log.Watch(store[0]);
  TMemoryStream empty;
  store[0].LoadFromStream(&empty);
  EXPECT_EQ(store[0].Size(), 0);
  store[0].LoadFromStream(nullptr);
  EXPECT_TRUE(log.events.empty());
  EXPECT_EQ(store[0].FileSize(), 9030);
}

TEST(DaneItem, RaisesLoadAndSaveEventsAroundTheWork) {
  Store store({"min0"});
  EventLog log;
  log.Watch(store[0]);
  TStream* given = nullptr;
  std::uint64_t position = 99;
  store[0].OnBeforeLoad.Bind("BeforeLoad", [&](TPersistent*, TStream* stream) {
    given = stream;
    position = stream->Position();
  });
  TMemoryStream content = StreamOf(Content(10));
  content.SetPosition(10);
  store[0].LoadFromStream(&content);
  EXPECT_EQ(given, &content);
  EXPECT_EQ(position, 0u);
  TMemoryStream target;
  store[0].SaveToStream(&target);
  store[0].SaveToStream(nullptr);
  EXPECT_EQ(log.events, (std::vector<std::string>{"AfterLoad", "BeforeSave(stream)", "AfterSave"}));
}

TEST(DaneItem, SavingAnEmptyItemWritesNothingButRaisesTheSaveEvents) {
  Store store({"min0"});
  EventLog log;
  log.Watch(store[0]);
  TMemoryStream target;
  store[0].SaveToStream(&target);
  EXPECT_EQ(target.Size(), 0u);
  EXPECT_EQ(log.events, (std::vector<std::string>{"BeforeSave(stream)", "AfterSave"}));
}

TEST(DaneItem, SavesAtTheTargetsPositionWithoutRewindingIt) {
  Store store({"min0"});
  TMemoryStream content = StreamOf(Content(300));
  store[0].LoadFromStream(&content);
  TMemoryStream target = StreamOf("0123456789");
  target.SetPosition(10);
  store[0].SaveToStream(&target);
  EXPECT_EQ(BytesOf(target), "0123456789" + Content(300));
  EXPECT_EQ(target.Position(), 310u);
}

TEST(DaneItem, ChangingTheLevelReencodesAndRaisesEveryEventInOrder) {
  Store store({"min0"});
  TMemoryStream content = StreamOf(Content(9030));
  store[0].LoadFromStream(&content);
  EventLog log;
  log.Watch(store[0]);
  store[0].SetCompression(clMax);
  EXPECT_EQ(Held(store[0]).substr(0, 2), "\x78\xDA");
  store[0].SetCompression(clDefault);
  EXPECT_EQ(Held(store[0]).substr(0, 2), "\x78\x9C");
  const std::vector<std::string> change{"BeforeSave(stream)", "AfterSave", "BeforeLoad(stream)",
                                        "AfterLoad"};
  std::vector<std::string> twice = change;
  twice.insert(twice.end(), change.begin(), change.end());
  EXPECT_EQ(log.events, twice);
  TMemoryStream decoded;
  store[0].SaveToStream(&decoded);
  EXPECT_EQ(BytesOf(decoded), Content(9030));
  log.events.clear();
  store[0].SetCompression(clDefault);
  EXPECT_TRUE(log.events.empty());
}

TEST(DaneItem, ChangingTheLevelOfAnEmptyItemOnlySaves) {
  Store store({"min0"});
  EventLog log;
  log.Watch(store[0]);
  store[0].SetCompression(clMax);
  EXPECT_EQ(store[0].Compression(), clMax);
  EXPECT_EQ(log.events, (std::vector<std::string>{"BeforeSave(stream)", "AfterSave"}));
}

TEST(DaneItem, DecodesOnceAndHandsOutItsOwnStream) {
  Store store({"min0"});
  TMemoryStream content = StreamOf(Content(9030));
  store[0].LoadFromStream(&content);
  EventLog log;
  log.Watch(store[0]);
  TMemoryStream* first = store[0].DataStream();
  first->SetPosition(500);
  TMemoryStream* second = store[0].DataStream();
  EXPECT_EQ(first, second);
  EXPECT_EQ(second->Position(), 0u);
  EXPECT_EQ(BytesOf(*second), Content(9030));
  EXPECT_EQ(store[0].Compression(), clNone);
  EXPECT_EQ(store[0].Size(), store[0].FileSize());
  EXPECT_EQ(store[0].Ratio(), "100,00%");
  EXPECT_EQ(log.events.size(), 4u);
}

// The content read through ContentStream at every level: whole, after seeks either way, and past
// its end, with the item's bytes, level and events untouched.
class ContentStreamAt : public testing::TestWithParam<TCompressionLevel> {};

TEST_P(ContentStreamAt, ReadsTheDecodedContentAndLeavesTheItemAsItWas) {
  Store store({"min0"});
  store[0].SetCompression(GetParam());
  TMemoryStream content = StreamOf(Content(9030));
  store[0].LoadFromStream(&content);
  const std::string held = Held(store[0]);
  EventLog log;
  log.Watch(store[0]);
  const std::unique_ptr<TStream> stream = store[0].ContentStream();
  ASSERT_EQ(stream->Size(), 9030u);
  EXPECT_EQ(stream->Position(), 0u);
  const auto read = [&](std::uint64_t from, std::size_t count) {
    stream->SetPosition(from);
    std::string bytes(count, '\0');
    bytes.resize(stream->Read(bytes.data(), count));
    EXPECT_EQ(stream->Position(), from + bytes.size());
    return bytes;
  };
  EXPECT_EQ(read(0, 9030), Content(9030));
  EXPECT_EQ(read(10, 100), Content(9030).substr(10, 100));
  EXPECT_EQ(read(8000, 500), Content(9030).substr(8000, 500));
  EXPECT_EQ(read(7000, 2100), Content(9030).substr(7000));
  EXPECT_EQ(read(9030, 10), "");
  EXPECT_EQ(read(20000, 10), "");
  EXPECT_EQ(read(4, 4), Content(9030).substr(4, 4));
  try {
    stream->Write("x", 1);
    FAIL() << "wrote into an item's content";
  } catch (const EStreamError& error) {
    EXPECT_STREQ(error.what(), "Invalid stream operation");
  }
  EXPECT_EQ(Held(store[0]), held);
  EXPECT_EQ(store[0].Compression(), GetParam());
  EXPECT_TRUE(log.events.empty());
}

INSTANTIATE_TEST_SUITE_P(DaneItem, ContentStreamAt,
                         testing::Values(clNone, clFastest, clDefault, clMax));

TEST(DaneItem, TheContentStreamOfAnEmptyItemIsEmpty) {
  Store store({"min0"});
  const std::unique_ptr<TStream> stream = store[0].ContentStream();
  char byte = 0;
  EXPECT_EQ(stream->Size(), 0u);
  EXPECT_EQ(stream->Read(&byte, 1), 0u);
}

TEST(DaneItem, WhileTheStoreIsLoadingDataStreamOnlyRecordsThePlainLevel) {
  Store store({"min0"});
  TMemoryStream content = StreamOf(Content(9030));
  store[0].LoadFromStream(&content);
  const std::string held = Held(store[0]);
  store.dane.SetLoading();
  EXPECT_EQ(BytesOf(*store[0].DataStream()), held);
  EXPECT_EQ(store[0].Compression(), clNone);
}

TEST(DaneItem, ThePayloadReadsBackToTheSameBytes) {
  Store store({"min0", "copy"});
  store[0].SetCompression(clMax);
  TMemoryStream content = StreamOf(Content(9030));
  store[0].LoadFromStream(&content);
  TMemoryStream payload;
  store[0].WriteData(payload);
  EXPECT_EQ(payload.Size(), static_cast<std::uint64_t>(store[0].Size()) + 4);
  payload.SetPosition(0);
  store[1].SetCompression(clMax);
  store[1].ReadData(payload);
  EXPECT_EQ(Held(store[1]), Held(store[0]));
  EXPECT_EQ(BytesOf(*store[1].DataStream()), Content(9030));
}

// An item holding `held` as its encoded bytes at clDefault, as a description would leave it.
void Hold(TDaneItem& item, const std::string& held) {
  TMemoryStream payload;
  payload.WriteInt32LE(static_cast<std::int32_t>(held.size()));
  payload.Write(held.data(), held.size());
  payload.SetPosition(0);
  item.ReadData(payload);
}

// A zlib stream at zlib's default level of the given bytes.
std::string Compressed(const std::string& bytes) {
  TMemoryStream out;
  {
    TCompressionStream compressor(out, -1);
    compressor.Write(bytes.data(), bytes.size());
  }
  return BytesOf(out);
}

struct DamageCase {
  std::string name;
  std::string held;
  std::string message;
};

class DamagedItem : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedItem, FailsAndKeepsItsBytesAndLevel) {
  Store store({"min0"});
  Hold(store[0], GetParam().held);
  try {
    store[0].DataStream();
    FAIL() << GetParam().name;
  } catch (const std::exception& error) {
    EXPECT_EQ(error.what(), GetParam().message) << GetParam().name;
  }
  EXPECT_EQ(Held(store[0]), GetParam().held);
  EXPECT_EQ(store[0].Compression(), clDefault);
  // Read through its content stream, the same failure.
  try {
    const std::unique_ptr<TStream> stream = store[0].ContentStream();
    TMemoryStream read;
    read.CopyFrom(*stream, stream->Size());
    FAIL() << GetParam().name;
  } catch (const std::exception& error) {
    EXPECT_EQ(error.what(), GetParam().message) << GetParam().name;
  }
  EXPECT_EQ(Held(store[0]), GetParam().held);
  TMemoryStream target;
  EXPECT_ANY_THROW(store[0].SaveToStream(&target));
  EXPECT_LE(target.Size(), 100u) << GetParam().name;
  EXPECT_ANY_THROW(store[0].SetCompression(clMax));
  EXPECT_EQ(store[0].Compression(), clDefault);
}

const std::string Good = Compressed("\x64\x00\x00\x00"s + std::string(100, 'x'));

const DamageCase DamageCases[] = {
    {"not zlib", "not a zlib stream at all", "Error"},
    {"bad check", Good.substr(0, Good.size() - 1) + "!", "Error"},
    {"cut short", Good.substr(0, Good.size() / 2), "Stream read error"},
    {"size word too large", Compressed("\xFF\xFF\xFF\x7F"s + std::string(100, 'x')),
     "Stream read error"},
    {"negative size word", Compressed("\xFE\xFF\xFF\xFF"s + std::string(100, 'x')),
     "Stream read error"},
    {"no size word", Compressed("\x01\x00"s), "Stream read error"},
};
INSTANTIATE_TEST_SUITE_P(DaneItem, DamagedItem, testing::ValuesIn(DamageCases));

// Decoding into memory makes room for the whole content once, as the size word gives it, but
// never for much more than the compressed bytes, whatever the size word says.
TEST(DaneItem, DecodesIntoRoomMadeOnceAndNoLargerThanTheBytesInflateTo) {
  Store store({"menu", "min0"});
  TMemoryStream content = StreamOf(Content(300000));
  store[0].LoadFromStream(&content);
  EXPECT_EQ(store[0].DataStream()->Bytes().capacity(), 300000u);
  const std::string held = Compressed("\xFF\xFF\xFF\x7F"s + std::string(100, 'x'));
  Hold(store[1], held);
  TMemoryStream target;
  EXPECT_THROW(store[1].SaveToStream(&target), EReadError);
  // A copy's first chunk is 256 KiB; the 2 GiB that the size word says are not made room for.
  EXPECT_LE(target.Bytes().capacity(), 256u * 1024);
}

TEST(DaneItem, AShortPayloadFailsAndLeavesTheItemAsItWas) {
  Store store({"min0"});
  Hold(store[0], Good);
  for (const std::string& payload : {"\x10\x00\x00\x00short"s, "\x01\x00"s, "\xFF\xFF\xFF\xFF"s}) {
    TMemoryStream stream = StreamOf(payload);
    try {
      store[0].ReadData(stream);
      FAIL() << "read a short payload";
    } catch (const EReadError& error) {
      EXPECT_STREQ(error.what(), "Stream read error");
    }
    EXPECT_EQ(Held(store[0]), Good);
  }
}

TEST(DaneItem, AFailingLoadEventLeavesTheItemEmpty) {
  Store store({"min0"});
  TMemoryStream content = StreamOf(Content(500));
  store[0].LoadFromStream(&content);
  store[0].OnBeforeLoad.Bind("Refuse",
                             [](TPersistent*, TStream*) { throw std::runtime_error("refused"); });
  EXPECT_THROW(store[0].SetCompression(clMax), std::runtime_error);
  EXPECT_EQ(store[0].Size(), 0);
  EXPECT_EQ(store[0].Compression(), clMax);
}

}  // namespace
