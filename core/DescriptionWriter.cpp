// Describing components for the window description.
#include "core/DescriptionWriter.h"

#include <utility>

#include "core/BinaryDescription.h"
#include "core/Collection.h"
#include "core/Stream.h"

namespace {

// Collects the binary properties that an object defines and has data for, in order.
class DefinedPropertyWriter : public TFiler {
 public:
  explicit DefinedPropertyWriter(std::vector<PropertyEntry>& entries) : entries_(entries) {}
  void DefineBinaryProperty(const std::string& name, std::function<void(TStream&)>,
                            std::function<void(TStream&)> write, bool hasData) override {
    if (!hasData) return;
    TMemoryStream payload;
    write(payload);
    entries_.push_back(
        {name, Value::OfBinary(std::string(payload.Bytes().begin(), payload.Bytes().end()))});
  }

 private:
  std::vector<PropertyEntry>& entries_;
};

void Properties(const TPersistent& object, const std::string& prefix,
                std::vector<PropertyEntry>& entries);

Value CollectionValue(const TCollection& collection) {
  std::vector<std::vector<PropertyEntry>> items;
  for (int i = 0; i < collection.Count(); ++i) {
    items.emplace_back();
    Properties(collection.Item(i), "", items.back());
  }
  return Value::OfCollection(std::move(items));
}

void Properties(const TPersistent& object, const std::string& prefix,
                std::vector<PropertyEntry>& entries) {
  for (const PropertyInfo* property : object.Class().Properties()) {
    const std::string name = prefix + property->name;
    switch (property->kind) {
      case PropertyKind::Scalar:
        if (std::optional<Value> value = property->get(object)) entries.push_back({name, *value});
        break;
      case PropertyKind::Collection:
        if (const TCollection& collection = *property->collection(object); collection.Count() > 0) {
          entries.push_back({name, CollectionValue(collection)});
        }
        break;
      case PropertyKind::Object:
        Properties(*property->object(object), name + ".", entries);
        break;
      case PropertyKind::Event:
        if (std::string handler = property->handlerName(object); !handler.empty()) {
          entries.push_back({name, Value::OfIdentifier(std::move(handler))});
        }
        break;
    }
  }
  DefinedPropertyWriter defined(entries);
  // Declaring is all that the writer asks of the object; it changes nothing there.
  const_cast<TPersistent&>(object).DefineProperties(defined);
}

}  // namespace

ObjectDescription DescribeComponent(const TComponent& root) {
  ObjectDescription description{root.ClassName(), root.Name(), {}, {}};
  Properties(root, "", description.properties);
  for (const TComponent* child : root.Children())
    description.children.push_back(DescribeComponent(*child));
  return description;
}

std::string WriteDescription(const TComponent& root) {
  return EncodeDescription(DescribeComponent(root));
}
