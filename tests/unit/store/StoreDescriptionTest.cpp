// A store in a window description: written, dumped as text, compiled as formc does, read back.
#include <gtest/gtest.h>

#include <string>

#include "core/BinaryDescription.h"
#include "core/DescriptionReader.h"
#include "core/DescriptionWriter.h"
#include "core/Errors.h"
#include "core/Publish.h"
#include "core/TextDescription.h"
#include "store/Dane.h"
#include "tests/unit/store/StoreFixtures.h"

namespace {

// Carries a store through the whole description path and back: a form is filled in code, described
// as text, compiled to binary, and read into a second, fresh form whose store must match the
// first. MakeSkinStore and SkinItems supply the designed side, and the tests that tamper with the
// text start from it too, while the refusals start from hand-written text. Contents are not kept
// for comparison: Content is repeatable, so a test makes the expected bytes again by counting the
// seeds up from 1 in item order.
class TStoreForm : public TComponent {
 public:
  TStoreForm() : TComponent(nullptr) {}
  static const ClassInfo& StaticClass() {
    // Built on the first call and kept for the run. The published name "Grafika" ties the object
    // of that name in a description to the member, which is how the reader comes to set the
    // pointer.
    static const ClassInfo info = Publish<TStoreForm>("TStoreForm", TComponent::StaticClass())
                                      .Field("Grafika", &TStoreForm::Grafika)
                                      .Info();
    return info;
  }
  const ClassInfo& Class() const override { return StaticClass(); }
  TDane* Grafika = nullptr;
};

// TDane is the one class a description here has to create by name; the form itself is handed to
// the reader ready made, so it is not registered.
const ClassRegistry& Classes() {
  static const ClassRegistry classes{&TDane::StaticClass()};
  return classes;
}

struct SkinItem {
  std::string name;
  TCompressionLevel level;
  std::string fileName;
  // Bytes before compression, which is what FileSize must report after loading.
  std::size_t size;
};

// The sizes add up to 724866 + 2 × 9030 + 2 × 10050 = 763026, the OriginalSize that the tests
// expect; change one and those figures change too.
const SkinItem SkinItems[] = {
    {"menu", clMax, "okno.bmp", 724866},     {"min0", clDefault, "min_0.bmp", 9030},
    {"min1", clDefault, "min_1.bmp", 9030},  {"zam0", clDefault, "zam_0.bmp", 10050},
    {"zam1", clDefault, "zam_1.bmp", 10050},
};

// A form with a store of the five skin items' shape, as a window designer would have made it.
void MakeSkinStore(TStoreForm& form) {
  form.SetName("Zyrafkowo");
  auto* store = new TDane(&form);
  form.Grafika = store;
  store->SetName("Grafika");
  store->SetParent(&form);
  store->SetLeft(96);
  store->SetTop(16);
  // A file name is kept only while the store is loading and is otherwise ignored, so each item is
  // named inside a loading phase.
  store->SetLoading();
  unsigned seed = 1;
  for (const SkinItem& skin : SkinItems) {
    TDaneItem& item = store->StoredItems()->Add();
    item.SetName(skin.name);
    item.SetFileName(skin.fileName);
    item.SetCompression(skin.level);
    // Loading ends before the content goes in, so that the item takes it as it would in ordinary
    // use; the phase is opened again below for the next item's file name.
    store->Loaded();
    // A seed of its own gives each item different bytes, so two items of one size, such as min0
    // and min1, cannot be swapped unnoticed.
    TMemoryStream content = StreamOf(Content(skin.size, seed++));
    item.LoadFromStream(&content);
    store->SetLoading();
  }
  // Closes the phase that the last turn of the loop opened; without it the store would stay in
  // loading.
  store->Loaded();
}

TEST(StoreDescription, SurvivesTextFormcBinaryAndTheReaderWithEveryFigure) {
  TStoreForm designed;
  MakeSkinStore(designed);
  const std::string text = TextOfDescription(DescribeComponent(designed));
  const std::string binary = EncodeDescription(ParseTextDescription(text, "."));

  TStoreForm form;
  ReadDescription(binary, form, Classes());
  ASSERT_NE(form.Grafika, nullptr);
  const TDane& store = *form.Grafika;
  EXPECT_FALSE(store.IsLoading());
  EXPECT_EQ(store.Left(), 96);
  ASSERT_EQ(store.StoredItems()->Count(), 5);
  EXPECT_EQ(store.OriginalSize(), 763026);
  // Compared with the designed store and not with a number, since the compressed length depends on
  // the compressor.
  EXPECT_EQ(store.Size(), designed.Grafika->Size());
  EXPECT_EQ(store.Ratio(), designed.Grafika->Ratio());
  unsigned seed = 1;
  for (int i = 0; i < 5; ++i) {
    const SkinItem& skin = SkinItems[i];
    TDaneItem& item = *store.GetItem(i);
    const TDaneItem& original = *designed.Grafika->GetItem(i);
    EXPECT_EQ(item.Name(), skin.name);
    EXPECT_EQ(item.Compression(), skin.level);
    EXPECT_EQ(item.FileName(), skin.fileName);
    EXPECT_EQ(item.FileSize(), static_cast<std::int32_t>(skin.size));
    EXPECT_EQ(item.Size(), original.Size());
    EXPECT_EQ(item.Ratio(), RatioText(original.Size(), static_cast<std::int32_t>(skin.size)));
    EXPECT_EQ(BytesOf(*item.DataStream()), Content(skin.size, seed++));
  }
  // Writing the form straight to binary must give the same bytes as going through text, so the
  // text form loses nothing and adds nothing.
  EXPECT_EQ(WriteDescription(designed), binary);
}

// The reader matches the payload's property name ignoring letter case, as it does every name.
TEST(StoreDescription, AStoredItemSpelledInOtherLettersStillLoadsEachItemsData) {
  TStoreForm designed;
  MakeSkinStore(designed);
  const std::string text = TextOfDescription(DescribeComponent(designed));
  for (const std::string spelling : {"storeditem", "STOREDITEM", "sTOREDiTEM"}) {
    SCOPED_TRACE(spelling);
    std::string spelled = text;
    // The " = {" keeps the search to the payloads; the collection's own line, "StoredItems = <",
    // does not match.
    const std::string written = "StoredItem = {";
    int payloads = 0;
    for (std::size_t at = spelled.find(written); at != std::string::npos;
         at = spelled.find(written, at + 1)) {
      // Each spelling has the ten letters of "StoredItem", so the text keeps its length and only
      // the name is overwritten. The respelled place no longer matches, and the search goes on one
      // character later.
      spelled.replace(at, spelling.size(), spelling);
      ++payloads;
    }
    // Guards against a search that finds nothing, which would leave the text as written and let
    // the test pass without trying the spelling.
    ASSERT_EQ(payloads, 5);

    TStoreForm form;
    ReadDescription(EncodeDescription(ParseTextDescription(spelled, ".")), form, Classes());
    ASSERT_NE(form.Grafika, nullptr);
    ASSERT_EQ(form.Grafika->StoredItems()->Count(), 5);
    unsigned seed = 1;
    for (int i = 0; i < 5; ++i) {
      TDaneItem& item = *form.Grafika->GetItem(i);
      EXPECT_EQ(item.Size(), designed.Grafika->GetItem(i)->Size()) << item.Name();
      EXPECT_EQ(BytesOf(*item.DataStream()), Content(SkinItems[i].size, seed++)) << item.Name();
    }
  }
}

TEST(StoreDescription, WritesEntriesInTheirOrderAndNoPayloadForAnEmptyItem) {
  TStoreForm designed;
  MakeSkinStore(designed);
  // A sixth item that never gets content; it adds nothing to OriginalSize, which stays 763026.
  designed.Grafika->StoredItems()->Add().SetName("empty");
  const std::string text = TextOfDescription(DescribeComponent(designed));
  const std::string expectedStart =
      "object Zyrafkowo: TStoreForm\n  object Grafika: TDane\n    OriginalSize = 763026\n";
  EXPECT_EQ(text.substr(0, expectedStart.size()), expectedStart);
  // One unbroken block, so a property out of order or in between fails the search. It stops before
  // the value of Size, which depends on the compressor.
  const std::size_t menu = text.find(
      "        Compression = clMax\n        Tag = 0\n"
      "        Name = 'menu'\n        FileName = 'okno.bmp'\n"
      "        FileSize = 724866\n        Size = ");
  EXPECT_NE(menu, std::string::npos) << text.substr(0, 600);
  // FileSize follows Name directly, as an empty FileName is left out although zero numbers are
  // written. "end>" right after Ratio shows that no payload follows and that this is the last
  // item.
  const std::size_t empty = text.find(
      "        Name = 'empty'\n        FileSize = 0\n"
      "        Size = 0\n        Ratio = '100%'\n      end>");
  EXPECT_NE(empty, std::string::npos);
  EXPECT_NE(text.find("    Left = 96\n    Top = 16\n  end\nend\n"), std::string::npos);
}

TEST(StoreDescription, AStoredItemThatIsNotBinaryIsAnInvalidPropertyValue) {
  const std::string text =
      "object TStoreForm\n  object Grafika: TDane\n    StoredItems = <\n      item\n"
      "        StoredItem = 'bytes'\n      end>\n  end\nend\n";
  TStoreForm form;
  try {
    ReadDescription(EncodeDescription(ParseTextDescription(text, ".")), form, Classes());
    FAIL() << "read a StoredItem string";
  } catch (const EReadError& error) {
    EXPECT_STREQ(error.what(), "Invalid property value");
  }
  // The failed read must not leave the form pointing at a half-read store.
  EXPECT_EQ(form.Grafika, nullptr);
}

// The second name differs only in case, so the clash shows that names read from a description go
// through the same check as names set in code.
TEST(StoreDescription, TwoItemsOfOneNameCannotBeRead) {
  const std::string text =
      "object TStoreForm\n  object Grafika: TDane\n    StoredItems = <\n      item\n"
      "        Name = 'menu'\n      end\n      item\n        Name = 'MENU'\n      end>\n"
      "  end\nend\n";
  TStoreForm form;
  try {
    ReadDescription(EncodeDescription(ParseTextDescription(text, ".")), form, Classes());
    // Any standard exception will do here; the message alone is checked, with \xBF as "ż" in code
    // page 1250.
    FAIL() << "read two items named menu";
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "Taka nazwa danych ju\xBF istnieje");
  }
}

}  // namespace
