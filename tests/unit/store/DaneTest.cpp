// The data store's object model: names, lookups, figures, copying, assigning and destroying.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Errors.h"
#include "store/Dane.h"
#include "store/DaneError.h"
#include "tests/unit/store/StoreFixtures.h"

namespace {

std::vector<std::string> NamesOf(const TDane& dane) {
  std::vector<std::string> names;
  for (int i = 0; i < dane.StoredItems()->Count(); ++i) names.push_back(dane.GetItem(i)->Name());
  return names;
}

const std::vector<std::string> SkinNames{"menu", "min0", "min1", "zam0", "zam1"};

TEST(Dane, NamesNewItemsWithTheLowestFreeNumber) {
  Store store;
  for (int i = 0; i < 3; ++i) store.dane.StoredItems()->Add();
  EXPECT_EQ(NamesOf(store.dane), (std::vector<std::string>{"DaneItem1", "DaneItem2", "DaneItem3"}));
  store[0].SetName("pierwszy");
  store.dane.StoredItems()->Add();
  EXPECT_EQ(store[3].Name(), "DaneItem1");
}

TEST(Dane, DefaultNamesFoldTheLettersAToZ) {
  Store store({"daneitem1"});
  EXPECT_EQ(store.dane.StoredItems()->Add().Name(), "DaneItem2");
}

TEST(Dane, RenamingToTheSameNameInOtherLettersChangesNothing) {
  Store store(SkinNames);
  store[0].SetName("Menu");
  EXPECT_EQ(store[0].Name(), "menu");
}

struct ClashCase {
  std::string from;
  std::string to;
};

// Names compare as Windows compares them in the user's locale: the Polish letters' capitals are
// folded only where that locale is Polish. The 64-bit Windows build runs these tests under Wine
// in a Polish locale (scripts/wine.sh sets it); elsewhere the portable comparison folds code page
// 1250 itself.
class NameClash : public testing::TestWithParam<ClashCase> {};

TEST_P(NameClash, IsRefusedAndTheNameStays) {
  Store store({"min0", "min1",
               "\xBF"
               "aba",
               "ja\xB3"});  // "żaba", "jał" in code page 1250
  TDaneItem& item = *store.dane.FindItem(GetParam().from);
  try {
    item.SetName(GetParam().to);
    FAIL() << GetParam().to;
  } catch (const EDaneError& error) {
    EXPECT_STREQ(error.what(), "Taka nazwa danych ju\xBF istnieje");
  }
  EXPECT_EQ(item.Name(), GetParam().from);
}

const ClashCase ClashCases[] = {
    {"min0", "MIN1"},
    {"min1", "min0"},
    {"min0",
     "\xAF"
     "ABA"},             // "ŻABA"
    {"min0", "JA\xA3"},  // "JAŁ"
};
INSTANTIATE_TEST_SUITE_P(Dane, NameClash, testing::ValuesIn(ClashCases));

TEST(Dane, GetsItemsByIndex) {
  Store store(SkinNames);
  EXPECT_EQ(NamesOf(store.dane), SkinNames);
  for (const int index : {5, 6, 1000}) EXPECT_EQ(store.dane.GetItem(index), nullptr) << index;
  try {
    store.dane.GetItem(-1);
    FAIL() << "got item -1";
  } catch (const EListError& error) {
    EXPECT_STREQ(error.what(), "List index out of bounds (-1)");
  }
}

TEST(Dane, FindsItemsByNameIgnoringCase) {
  Store store(SkinNames);
  EXPECT_EQ(store.dane.FindItem("MENU"), &store[0]);
  EXPECT_EQ(store.dane.FindItem("Zam1"), &store[4]);
  EXPECT_EQ(store.dane.FindItem("menu "), nullptr);
  EXPECT_EQ(store.dane.FindItem("okno"), nullptr);
  EXPECT_EQ(Store().dane.FindItem("menu"), nullptr);
}

struct PolishFindCase {
  std::string name;
  int index;  // of the item found, -1 for none
};

void PrintTo(const PolishFindCase& c, std::ostream* os) {
  *os << testing::PrintToString(c.name) << " finds " << c.index;
}

// FindItem folds the Polish letters' capitals as the user's locale does, not only a to z: an
// ASCII or byte comparison finds none of the names whose Polish letter changes its case. Under
// Wine, the 64-bit Windows build checks the system's own comparison in a Polish locale.
class FindItemInPolish : public testing::TestWithParam<PolishFindCase> {};

TEST_P(FindItemInPolish, FoldsThePolishLettersAndKeepsTheirMarks) {
  Store store({"\xAFyrafa",   // "Żyrafa" in code page 1250
               "\xB9\xEA"});  // "ąę"
  TDaneItem* const found = store.dane.FindItem(GetParam().name);
  EXPECT_EQ(found, GetParam().index < 0 ? nullptr : &store[GetParam().index]);
}

const PolishFindCase PolishFindCases[] = {
    {"\xAFYRAFA", 0},  // "ŻYRAFA"
    {"\xBFyrafa", 0},  // "żyrafa"
    {"\xBFYRAFA", 0},  // "żYRAFA"
    {"\xA5\xCA", 1},   // "ĄĘ"
    {"\xB9\xCA", 1},   // "ąĘ"
    {"\xB9\xEA", 1},   // "ąę"
    {"ae", -1},        // the letters without their marks are other letters
    {"zyrafa", -1},    // nor is "z" the letter "ż"
    {"\xA5", -1},      // "Ą": a part of a name is no name
};
INSTANTIATE_TEST_SUITE_P(Dane, FindItemInPolish, testing::ValuesIn(PolishFindCases));

struct RatioCase {
  std::int32_t size;
  std::int32_t original;
  std::string text;
};

class Ratio : public testing::TestWithParam<RatioCase> {};

TEST_P(Ratio, HasTwoDecimalsAndAPercentSign) {
  EXPECT_EQ(RatioText(GetParam().size, GetParam().original), GetParam().text);
}

const RatioCase RatioCases[] = {
    {151771, 724866, "20,94%"}, {1867, 9030, "20,68%"},  {1792, 9030, "19,84%"},
    {2145, 10050, "21,34%"},    {1742, 10050, "17,33%"}, {159317, 763026, "20,88%"},
    {9030, 9030, "100,00%"},    {0, 0, "100%"},          {5, 0, "100%"},
};
INSTANTIATE_TEST_SUITE_P(Dane, Ratio, testing::ValuesIn(RatioCases));

TEST(Dane, FiguresAreComputedAndIgnoreWrites) {
  Store empty;
  EXPECT_EQ(empty.dane.Size(), 0);
  EXPECT_EQ(empty.dane.OriginalSize(), 0);
  EXPECT_EQ(empty.dane.Ratio(), "100%");

  Store store({"a", "b"});
  TMemoryStream first = StreamOf(Content(9030));
  TMemoryStream second = StreamOf(Content(10050, 2));
  store[0].LoadFromStream(&first);
  store[1].LoadFromStream(&second);
  // The figures of these contents at clDefault, as zlib compresses them: fixed numbers, so that a
  // getter is not checked against itself.
  const auto expectFigures = [&] {
    EXPECT_EQ(store[0].Size(), 2019);
    EXPECT_EQ(store[1].Size(), 2272);
    EXPECT_EQ(store[0].Ratio(), "22,36%");  // 2019 / 9030
    EXPECT_EQ(store.dane.OriginalSize(), 19080);
    EXPECT_EQ(store.dane.Size(), 4291);
    EXPECT_EQ(store.dane.Ratio(), "22,49%");  // 4291 / 19080
  };
  expectFigures();

  store.dane.SetSize(1);
  store.dane.SetOriginalSize(1);
  store.dane.SetRatio("1%");
  store[0].SetSize(1);
  store[0].SetRatio("1%");
  expectFigures();
  EXPECT_EQ(Store({"x"})[0].Ratio(), "100%");
}

TEST(Dane, FileNameAndFileSizeAreWrittenOnlyWhileTheStoreIsLoading) {
  Store store({"menu"});
  store[0].SetFileName("okno.bmp");
  store[0].SetFileSize(724866);
  EXPECT_EQ(store[0].FileName(), "");
  EXPECT_EQ(store[0].FileSize(), 0);
  store.dane.SetLoading();
  store[0].SetFileName("okno.bmp");
  store[0].SetFileSize(724866);
  store.dane.Loaded();
  store[0].SetFileSize(1);
  EXPECT_EQ(store[0].FileName(), "okno.bmp");
  EXPECT_EQ(store[0].FileSize(), 724866);
}

TEST(Dane, CopiesOnlyTheTagAndTheBytes) {
  Store store({"min0"});
  store[0].SetTag(5);
  TMemoryStream content = StreamOf(Content(9030));
  store[0].LoadFromStream(&content);
  TDaneItem& copy = store.dane.StoredItems()->Add();
  copy.Assign(&store[0]);
  EXPECT_EQ(copy.Tag(), 5);
  EXPECT_EQ(copy.Name(), "DaneItem1");
  EXPECT_EQ(copy.Compression(), clDefault);
  EXPECT_EQ(copy.FileSize(), 0);
  EXPECT_EQ(copy.Size(), store[0].Size());
  EXPECT_EQ(PayloadOf(copy), PayloadOf(store[0]));
  EXPECT_EQ(BytesOf(*copy.DataStream()), Content(9030));
  EXPECT_EQ(store[0].Name(), "min0");
  EXPECT_EQ(store[0].Compression(), clDefault);
}

// Assigning onto an item that already holds bytes, more or fewer: it holds the source's alone.
struct AssignCase {
  std::size_t sourceSize;
  std::size_t targetSize;
};

void PrintTo(const AssignCase& assigned, std::ostream* out) {
  *out << assigned.sourceSize << " bytes onto " << assigned.targetSize;
}

class AssignOntoFull : public testing::TestWithParam<AssignCase> {};

TEST_P(AssignOntoFull, LeavesOnlyTheSourcesBytes) {
  Store store({"source", "target"});
  TMemoryStream source = StreamOf(Content(GetParam().sourceSize));
  TMemoryStream target = StreamOf(Content(GetParam().targetSize, 2));
  store[0].LoadFromStream(&source);
  store[1].LoadFromStream(&target);
  store[1].Assign(&store[0]);
  EXPECT_EQ(PayloadOf(store[1]), PayloadOf(store[0]));
  EXPECT_EQ(BytesOf(*store[1].DataStream()), Content(GetParam().sourceSize));
}

INSTANTIATE_TEST_SUITE_P(Dane, AssignOntoFull,
                         testing::Values(AssignCase{9030, 500}, AssignCase{500, 9030}));

TEST(Dane, CopyingIntoWhatIsNotAnItemOrAssigningNothingFails) {
  Store store({"a"});
  try {
    store.dane.StoredItems()->Assign(&store[0]);
    FAIL() << "assigned an item to a collection";
  } catch (const EAssignError& error) {
    EXPECT_STREQ(error.what(), "Cannot assign a TDaneItem to a TDaneItems");
  }
  try {
    store.dane.SetStoredItems(nullptr);
    FAIL() << "assigned nothing";
  } catch (const EAssignError& error) {
    EXPECT_STREQ(error.what(), "Cannot assign a nil to a TDaneItems");
  }
  EXPECT_EQ(NamesOf(store.dane), std::vector<std::string>{"a"});
}

TEST(Dane, AssigningItemsCopiesTagsAndDataUnderNewNames) {
  Store source({"menu", "min0"});
  source[0].SetTag(3);
  TMemoryStream content = StreamOf(Content(500));
  source[1].LoadFromStream(&content);
  Store target({"old"});
  target.dane.SetStoredItems(source.dane.StoredItems());
  EXPECT_EQ(NamesOf(target.dane), (std::vector<std::string>{"DaneItem1", "DaneItem2"}));
  EXPECT_EQ(target[0].Tag(), 3);
  EXPECT_EQ(BytesOf(*target[1].DataStream()), Content(500));
}

TEST(Dane, DestroysItemsLastFirstRaisingOnDestroyOnceEach) {
  std::vector<std::string> destroyed;
  {
    Store store(SkinNames);
    for (int i = 0; i < 5; ++i) {
      store[i].OnDestroy.Bind("ItemDestroy", [&destroyed](TPersistent* sender) {
        auto* item = static_cast<TDaneItem*>(sender);
        destroyed.push_back(item->Name() + (item->Collection() == nullptr ? " out" : " in") +
                            (item->Size() == 0 ? " empty" : " full"));
      });
    }
    TMemoryStream content = StreamOf(Content(100));
    store[2].LoadFromStream(&content);
  }
  EXPECT_EQ(destroyed,
            (std::vector<std::string>{"zam1 out empty", "zam0 out empty", "min1 out empty",
                                      "min0 out empty", "menu out empty"}));
}

TEST(Dane, TheCollectionAnswersForItsStore) {
  Store store(SkinNames);
  const TDaneItems& items = *store.dane.StoredItems();
  EXPECT_EQ(items.Owner(), &store.dane);
  EXPECT_EQ(items.AttrCount(), 1);
  EXPECT_EQ(items.Attr(0), "Name");
  EXPECT_EQ(items.Attr(1), "");
  EXPECT_EQ(items.ItemAttr(0, 3), "zam0");
  EXPECT_EQ(items.ItemAttr(1, 3), "");
}

}  // namespace
