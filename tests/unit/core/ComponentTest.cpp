// Components and collections: ownership, destruction order, naming hook, index and assign errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Errors.h"
#include "tests/unit/core/SampleClasses.h"

namespace {

class TLoggedComponent : public TComponent {
 public:
  TLoggedComponent(TComponent* owner, std::string name, std::vector<std::string>& log)
      : TComponent(owner), log_(log) {
    SetName(std::move(name));
  }
  ~TLoggedComponent() override { log_.push_back(Name()); }

 private:
  std::vector<std::string>& log_;
};

TEST(Component, TheOwnerDestroysWhatItOwnsLastCreatedFirst) {
  std::vector<std::string> log;
  auto* owner = new TLoggedComponent(nullptr, "owner", log);
  new TLoggedComponent(owner, "a", log);
  auto* b = new TLoggedComponent(owner, "b", log);
  new TLoggedComponent(b, "b1", log);
  new TLoggedComponent(owner, "c", log);
  EXPECT_EQ(owner->FindComponent("B"), b);
  EXPECT_EQ(owner->FindComponent("b1"), nullptr);
  delete owner;
  // Each logs as its own destructor starts, before the components it owns are destroyed.
  EXPECT_EQ(log, (std::vector<std::string>{"owner", "c", "b", "b1", "a"}));
}

TEST(Component, AComponentDestroyedEarlyLeavesItsOwnerAndParent) {
  std::vector<std::string> log;
  TLoggedComponent owner(nullptr, "owner", log);
  auto* a = new TLoggedComponent(&owner, "a", log);
  auto* b = new TLoggedComponent(&owner, "b", log);
  b->SetParent(a);
  EXPECT_EQ(a->Children(), std::vector<TComponent*>{b});
  delete b;
  EXPECT_TRUE(a->Children().empty());
  EXPECT_EQ(owner.Components(), std::vector<TComponent*>{a});
}

TEST(Collection, NamesEveryNewItemAndRefusesWhatItCannotName) {
  TSampleItems items;
  for (int i = 0; i < 5; ++i) items.Add();
  EXPECT_EQ(static_cast<TSampleItem&>(items.Item(4)).Label(), "Item5");
  EXPECT_THROW(items.Add(), std::runtime_error);
  EXPECT_EQ(items.Count(), 5);
  EXPECT_EQ(items.destroyed, (std::vector<std::string>{""}));
}

TEST(Collection, IndexesOutsideTheListFail) {
  TSampleItems items;
  items.Add();
  for (const int index : {-1, 1, 7}) {
    try {
      items.Item(index);
      FAIL() << index;
    } catch (const EListError& error) {
      EXPECT_EQ(error.what(), "List index out of bounds (" + std::to_string(index) + ")");
    }
  }
}

TEST(Collection, DestroysItsItemsLastFirst) {
  TSampleItems items;
  for (int i = 0; i < 3; ++i) items.Add();
  delete &items.Item(1);
  EXPECT_EQ(items.Count(), 2);
  items.Clear();
  EXPECT_EQ(items.destroyed, (std::vector<std::string>{"Item2", "Item3", "Item1"}));
}

TEST(Collection, AssignsItemByItem) {
  TSampleItems source;
  auto& item = static_cast<TSampleItem&>(source.Add());
  item.SetTag(7);
  item.payload = "xyz";
  TSampleItems copy;
  copy.Add();
  copy.Add();
  copy.Assign(&source);
  ASSERT_EQ(copy.Count(), 1);
  const auto& copied = static_cast<TSampleItem&>(copy.Item(0));
  EXPECT_EQ(copied.Tag(), 7);
  EXPECT_EQ(copied.payload, "xyz");
  EXPECT_EQ(copied.Label(), "Item1");
}

struct AssignCase {
  const TPersistent* source;
  std::string message;
};

TEST(Persistent, AssigningWhatCannotBeCopiedFails) {
  TSampleItems items;
  TSampleFont font;
  TSampleItem& item = static_cast<TSampleItem&>(items.Add());
  const AssignCase cases[] = {
      {nullptr, "Cannot assign a nil to a TSampleItems"},
      {&font, "Cannot assign a TSampleFont to a TSampleItems"},
  };
  for (const AssignCase& c : cases) {
    try {
      items.Assign(c.source);
      FAIL() << c.message;
    } catch (const EAssignError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
  EXPECT_EQ(items.Count(), 1);
  try {
    font.Assign(&item);
    FAIL() << "assigned an item to a font";
  } catch (const EAssignError& error) {
    EXPECT_STREQ(error.what(), "Cannot assign a TSampleItem to a TSampleFont");
  }
}

}  // namespace
