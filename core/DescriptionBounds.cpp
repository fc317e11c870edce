// Reading each child's rectangle from its integer properties.
#include "core/DescriptionBounds.h"

namespace {

int IntegerProperty(const ObjectDescription& object, const std::string& name) {
  for (const PropertyEntry& entry : object.properties) {
    if (entry.name == name && entry.value.kind == Value::Kind::Integer) return entry.value.integer;
  }
  return 0;
}

}  // namespace

std::vector<ObjectBounds> ChildBounds(const ObjectDescription& description) {
  std::vector<ObjectBounds> bounds;
  for (const ObjectDescription& child : description.children) {
    bounds.push_back(ObjectBounds{child.name, IntegerProperty(child, "Left"),
                                  IntegerProperty(child, "Top"), IntegerProperty(child, "Width"),
                                  IntegerProperty(child, "Height")});
  }
  return bounds;
}
