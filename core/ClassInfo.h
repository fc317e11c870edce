// What a class tells the window description reader and writer about itself: its name and
// parent, its published properties, and, for a form, the methods and component fields that the
// description binds by name. Also the registry in which the reader finds classes by name.
#pragma once

#include <any>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/Description.h"

class TCollection;
class TComponent;
class TPersistent;

enum class PropertyKind { Scalar, Collection, Object, Event };

struct PropertyInfo {
  std::string name;
  PropertyKind kind = PropertyKind::Scalar;
  // Scalar: applies a value read from a description, raising EReadError "Invalid property value"
  // for a value of the wrong kind; gives the value to write, nothing when it is the default.
  std::function<void(TPersistent&, const Value&)> set;
  std::function<std::optional<Value>(const TPersistent&)> get;
  // Collection and Object: the collection or the sub-object that the property holds.
  std::function<TCollection*(const TPersistent&)> collection;
  std::function<TPersistent*(const TPersistent&)> object;
  // Event: the signature that a handler must have, the binding, and the bound handler's name.
  std::type_index signature = typeid(void);
  std::function<void(TPersistent&, std::string, std::any handler)> bind;
  std::function<std::string(const TPersistent&)> handlerName;
};

// A method of a form that a description may bind to an event of the right signature.
struct MethodInfo {
  std::string name;
  std::type_index signature = typeid(void);
  // A handler (std::function of the signature, in a std::any) calling the method on `form`.
  std::function<std::any(TPersistent& form)> handlerOn;
};

// A component field of a form, set to the component of that name when the description is read.
struct FieldInfo {
  std::string name;
  // Sets the field of `form` to `component` (nothing clears it); false when the component is
  // not of the field's type.
  std::function<bool(TPersistent& form, TComponent* component)> assign;
};

class ClassInfo {
 public:
  ClassInfo(std::string name, const ClassInfo* parent) : name_(std::move(name)), parent_(parent) {}

  const std::string& Name() const { return name_; }
  const ClassInfo* Parent() const { return parent_; }

  // Published properties, the parent's first, each in declaration order.
  std::vector<const PropertyInfo*> Properties() const;
  // These find names ignoring the case of the letters a to z, searching the parents too.
  const PropertyInfo* FindProperty(std::string_view name) const;
  const MethodInfo* FindMethod(std::string_view name) const;
  const FieldInfo* FindField(std::string_view name) const;

  // Each adds one entry. Out of line, so that every published property shares their code.
  void AddScalar(std::string name, std::function<void(TPersistent&, const Value&)> set,
                 std::function<std::optional<Value>(const TPersistent&)> get);
  void AddCollection(std::string name, std::function<TCollection*(const TPersistent&)> collection);
  void AddObject(std::string name, std::function<TPersistent*(const TPersistent&)> object);
  void AddEvent(std::string name, std::type_index signature,
                std::function<void(TPersistent&, std::string, std::any handler)> bind,
                std::function<std::string(const TPersistent&)> handlerName);
  void AddMethod(std::string name, std::type_index signature,
                 std::function<std::any(TPersistent& form)> handlerOn);
  void AddField(std::string name,
                std::function<bool(TPersistent& form, TComponent* component)> assign);

  // Creates a component of this class with its owner; empty for classes that the reader cannot
  // create.
  std::function<TComponent*(TComponent* owner)> create;
  std::vector<PropertyInfo> properties;
  std::vector<MethodInfo> methods;
  std::vector<FieldInfo> fields;

 private:
  // A new property of that name and kind, the rest for its caller to fill in.
  PropertyInfo& AddProperty(std::string name, PropertyKind kind);

  std::string name_;
  const ClassInfo* parent_;
};

// Whether two names are equal when the letters a to z are taken for A to Z.
bool SameName(std::string_view a, std::string_view b);

// The classes that a description may create, found by name ignoring case.
class ClassRegistry {
 public:
  ClassRegistry(std::initializer_list<const ClassInfo*> classes) : classes_(classes) {}
  const ClassInfo* Find(std::string_view name) const;

 private:
  std::vector<const ClassInfo*> classes_;
};
