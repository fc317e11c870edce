// The data store component: its items, lookups and figures.
#include "store/Dane.h"

#include "calc/ExtendedArithmetic.h"
#include "calc/NumberText.h"
#include "core/LocaleText.h"
#include "core/Publish.h"

// Keeps the store's items in a collection it owns and works out its lookups and figures from them
// by walking that collection on each call. Nothing is cached, so a change to an item shows in the
// next read. The collection is given this store, and its items go through it to learn whether the
// store is loading. RatioText serves both the store's totals and a single item's figures.
TDane::TDane(TComponent* owner)
    : TComponent(owner), storedItems_(std::make_unique<TDaneItems>(this)) {}

TDane::~TDane() = default;

const ClassInfo& TDane::StaticClass() {
  // Built at the first call and shared afterwards. The setters given for OriginalSize, Ratio and
  // Size discard what they get, so reading those properties back still yields the computed
  // figures.
  static const ClassInfo info =
      Publish<TDane>("TDane", TComponent::StaticClass())
          .Creatable()
          .Integer("OriginalSize", &TDane::OriginalSize, &TDane::SetOriginalSize)
          .String("Ratio", &TDane::Ratio, &TDane::SetRatio)
          .Integer("Size", &TDane::Size, &TDane::SetSize)
          .Collection("StoredItems", &TDane::StoredItems)
          .Event("OnExtractError", &TDane::OnExtractError)
          .Event("OnBeforeExtract", &TDane::OnBeforeExtract)
          .Event("OnAfterExtract", &TDane::OnAfterExtract)
          .Integer("Left", &TDane::Left, &TDane::SetLeft)
          .Integer("Top", &TDane::Top, &TDane::SetTop)
          .Info();
  return info;
}

TDaneItem* TDane::GetItem(std::int32_t index) const {
  if (index >= storedItems_->Count()) return nullptr;
  return &storedItems_->Item(index);
}

TDaneItem* TDane::FindItem(const std::string& name) const {
  for (int i = 0; i < storedItems_->Count(); ++i) {
    if (LocaleSameText(storedItems_->Item(i).Name(), name)) return &storedItems_->Item(i);
  }
  return nullptr;
}

// The sums wrap around as 32-bit integers do.
std::int32_t TDane::Size() const {
  // Unsigned, because overflow of a signed sum is undefined in C++: 2,147,483,647 + 1 comes out as
  // -2,147,483,648 after the cast.
  std::uint32_t sum = 0;
  for (int i = 0; i < storedItems_->Count(); ++i) {
    sum += static_cast<std::uint32_t>(storedItems_->Item(i).Size());
  }
  return static_cast<std::int32_t>(sum);
}

std::int32_t TDane::OriginalSize() const {
  std::uint32_t sum = 0;
  for (int i = 0; i < storedItems_->Count(); ++i) {
    sum += static_cast<std::uint32_t>(storedItems_->Item(i).FileSize());
  }
  return static_cast<std::int32_t>(sum);
}

std::string TDane::Ratio() const { return RatioText(Size(), OriginalSize()); }

std::string RatioText(std::int32_t size, std::int32_t original) {
  // Keeps an empty store, or items with no recorded file size, from dividing by zero.
  if (original == 0) return "100%";
  // In the extended format, as the figure has always been computed: both sizes are exact there.
  const Extended ratio = Extended(static_cast<double>(size)) /
                         Extended(static_cast<double>(original)) * Extended(100.0);
  return NumberToFixedText(ratio) + "%";
}
