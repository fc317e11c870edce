// Applying a window description to components.
#include "core/DescriptionReader.h"

#include <utility>
#include <vector>

#include "core/BinaryDescription.h"
#include "core/Collection.h"
#include "core/Errors.h"
#include "core/Stream.h"

namespace {

// Finds a binary property that an object defines, by name ignoring case.
class DefinedPropertyFinder : public TFiler {
 public:
  explicit DefinedPropertyFinder(std::string_view name) : name_(name) {}
  void DefineBinaryProperty(const std::string& name, std::function<void(TStream&)> read,
                            std::function<void(TStream&)>, bool) override {
    if (!read_ && SameName(name, name_)) read_ = std::move(read);
  }
  const std::function<void(TStream&)>& Read() const { return read_; }

 private:
  std::string_view name_;
  std::function<void(TStream&)> read_;
};

class Reader {
 public:
  Reader(TComponent& root, const ClassRegistry& classes) : root_(root), classes_(classes) {}

  void Read(const ObjectDescription& description) {
    if (!SameName(description.className, root_.ClassName())) {
      throw EReadError("A description of " + description.className + " cannot be read into " +
                       root_.ClassName());
    }
    root_.SetLoading();
    loaded_.push_back(&root_);
    try {
      if (!description.name.empty()) root_.SetName(description.name);
      Properties(root_, root_.Name(), description.properties);
      for (const ObjectDescription& child : description.children) Component(child, root_);
    } catch (...) {
      // Destroy what was created, the last first, and clear the root's fields that held it;
      // the root itself keeps what was set on it but is no longer loading.
      for (auto it = loaded_.rbegin(); it != loaded_.rend() && *it != &root_; ++it) {
        const FieldInfo* field = root_.Class().FindField((*it)->Name());
        if (field != nullptr) field->assign(root_, nullptr);
        delete *it;
      }
      root_.TComponent::Loaded();
      throw;
    }
    for (TComponent* component : loaded_) component->Loaded();
  }

 private:
  void Component(const ObjectDescription& description, TComponent& parent) {
    const ClassInfo* info = classes_.Find(description.className);
    if (info == nullptr || !info->create)
      throw EReadError("Class " + description.className + " not found");
    if (!description.name.empty() && root_.FindComponent(description.name) != nullptr) {
      throw EReadError("A component named " + description.name + " already exists");
    }
    TComponent* component = info->create(&root_);
    loaded_.push_back(component);
    component->SetLoading();
    component->SetName(description.name);
    component->SetParent(&parent);
    if (!description.name.empty()) BindField(*component);
    Properties(*component, description.name, description.properties);
    for (const ObjectDescription& child : description.children) Component(child, *component);
  }

  void BindField(TComponent& component) {
    const FieldInfo* field = root_.Class().FindField(component.Name());
    if (field != nullptr && !field->assign(root_, &component)) {
      throw EReadError("Field " + component.Name() + " of " + root_.ClassName() +
                       " cannot hold a " + component.ClassName());
    }
  }

  void Properties(TPersistent& object, const std::string& objectName,
                  const std::vector<PropertyEntry>& entries) {
    for (const PropertyEntry& entry : entries) Property(object, objectName, entry);
  }

  void Property(TPersistent& object, const std::string& objectName, const PropertyEntry& entry) {
    // A dotted name walks through sub-objects to the property of the last one.
    TPersistent* target = &object;
    std::string_view path = entry.name;
    for (std::size_t dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.')) {
      const PropertyInfo* holder = target->Class().FindProperty(path.substr(0, dot));
      if (holder == nullptr || holder->kind != PropertyKind::Object)
        Missing(objectName, entry.name);
      target = holder->object(*target);
      path = path.substr(dot + 1);
    }
    const PropertyInfo* property = target->Class().FindProperty(path);
    if (property == nullptr) {
      DefinedProperty(*target, objectName, entry.name, path, entry.value);
      return;
    }
    switch (property->kind) {
      case PropertyKind::Scalar:
        property->set(*target, entry.value);
        break;
      case PropertyKind::Collection:
        Collection(*property->collection(*target), objectName, entry.value);
        break;
      case PropertyKind::Object:
        throw EReadError(InvalidPropertyValue);
      case PropertyKind::Event:
        Event(*target, *property, objectName, entry.value);
        break;
    }
  }

  void DefinedProperty(TPersistent& object, const std::string& objectName,
                       const std::string& fullName, std::string_view name, const Value& value) {
    DefinedPropertyFinder finder(name);
    object.DefineProperties(finder);
    if (!finder.Read()) Missing(objectName, fullName);
    if (value.kind != Value::Kind::Binary) throw EReadError(InvalidPropertyValue);
    TMemoryStream payload;
    payload.Write(value.text.data(), value.text.size());
    payload.SetPosition(0);
    finder.Read()(payload);
  }

  void Collection(TCollection& collection, const std::string& objectName, const Value& value) {
    if (value.kind != Value::Kind::Collection) throw EReadError(InvalidPropertyValue);
    collection.Clear();
    for (const std::vector<PropertyEntry>& item : value.items) {
      Properties(collection.Add(), objectName, item);
    }
  }

  void Event(TPersistent& object, const PropertyInfo& property, const std::string& objectName,
             const Value& value) {
    if (value.kind != Value::Kind::Identifier) throw EReadError(InvalidPropertyValue);
    const MethodInfo* method = root_.Class().FindMethod(value.text);
    if (method == nullptr) {
      throw EReadError("Handler " + value.text + " of " + objectName + "." + property.name +
                       " is not a method of " + root_.ClassName());
    }
    if (method->signature != property.signature) {
      throw EReadError("Handler " + value.text + " does not fit " + objectName + "." +
                       property.name);
    }
    property.bind(object, method->name, method->handlerOn(root_));
  }

  [[noreturn]] static void Missing(const std::string& objectName, const std::string& property) {
    throw EReadError("Property " + property + " of " + objectName + " does not exist");
  }

  TComponent& root_;
  const ClassRegistry& classes_;
  std::vector<TComponent*> loaded_;  // in the order read, the root first
};

}  // namespace

void ReadDescription(std::string_view bytes, TComponent& root, const ClassRegistry& classes) {
  ReadDescription(ParseDescription(bytes), root, classes);
}

void ReadDescription(const ObjectDescription& description, TComponent& root,
                     const ClassRegistry& classes) {
  Reader(root, classes).Read(description);
}
