// Looking up properties, methods, fields and classes by name.
#include "core/ClassInfo.h"

#include <algorithm>

#include "core/AsciiCase.h"

namespace {

template <typename Info>
const Info* FindIn(const ClassInfo* info, const std::vector<Info> ClassInfo::*list,
                   std::string_view name) {
  for (; info != nullptr; info = info->Parent()) {
    for (const Info& entry : info->*list) {
      if (SameName(entry.name, name)) return &entry;
    }
  }
  return nullptr;
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return AsciiUpperCase(x) == AsciiUpperCase(y); });
}

std::vector<const PropertyInfo*> ClassInfo::Properties() const {
  std::vector<const PropertyInfo*> all =
      parent_ ? parent_->Properties() : std::vector<const PropertyInfo*>{};
  for (const PropertyInfo& property : properties) all.push_back(&property);
  return all;
}

const PropertyInfo* ClassInfo::FindProperty(std::string_view name) const {
  return FindIn(this, &ClassInfo::properties, name);
}

const MethodInfo* ClassInfo::FindMethod(std::string_view name) const {
  return FindIn(this, &ClassInfo::methods, name);
}

const FieldInfo* ClassInfo::FindField(std::string_view name) const {
  return FindIn(this, &ClassInfo::fields, name);
}

const ClassInfo* ClassRegistry::Find(std::string_view name) const {
  for (const ClassInfo* info : classes_) {
    if (SameName(info->Name(), name)) return info;
  }
  return nullptr;
}
