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

PropertyInfo& ClassInfo::AddProperty(std::string name, PropertyKind kind) {
  PropertyInfo& property = properties.emplace_back();
  property.name = std::move(name);
  property.kind = kind;
  return property;
}

void ClassInfo::AddScalar(std::string name, std::function<void(TPersistent&, const Value&)> set,
                          std::function<std::optional<Value>(const TPersistent&)> get) {
  PropertyInfo& property = AddProperty(std::move(name), PropertyKind::Scalar);
  property.set = std::move(set);
  property.get = std::move(get);
}

void ClassInfo::AddCollection(std::string name,
                              std::function<TCollection*(const TPersistent&)> collection) {
  AddProperty(std::move(name), PropertyKind::Collection).collection = std::move(collection);
}

void ClassInfo::AddObject(std::string name,
                          std::function<TPersistent*(const TPersistent&)> object) {
  AddProperty(std::move(name), PropertyKind::Object).object = std::move(object);
}

void ClassInfo::AddEvent(std::string name, std::type_index signature,
                         std::function<void(TPersistent&, std::string, std::any handler)> bind,
                         std::function<std::string(const TPersistent&)> handlerName) {
  PropertyInfo& property = AddProperty(std::move(name), PropertyKind::Event);
  property.signature = signature;
  property.bind = std::move(bind);
  property.handlerName = std::move(handlerName);
}

void ClassInfo::AddMethod(std::string name, std::type_index signature,
                          std::function<std::any(TPersistent& form)> handlerOn) {
  MethodInfo& method = methods.emplace_back();
  method.name = std::move(name);
  method.signature = signature;
  method.handlerOn = std::move(handlerOn);
}

void ClassInfo::AddField(std::string name,
                         std::function<bool(TPersistent& form, TComponent* component)> assign) {
  FieldInfo& field = fields.emplace_back();
  field.name = std::move(name);
  field.assign = std::move(assign);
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
