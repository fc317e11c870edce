// Declaring a class's published properties, form methods and component fields, compactly:
//
//   static const ClassInfo info = Publish<TLabel>("TLabel", TControl::StaticClass())
//       .Creatable()
//       .String("Caption", &TLabel::Caption, &TLabel::SetCaption)
//       .Boolean("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap, false)
//       .Event("OnClick", &TLabel::OnClick)
//       .Info();
#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/ClassInfo.h"
#include "core/Component.h"
#include "core/Errors.h"
#include "core/Event.h"

// The identifiers of an enumeration's values (or of a set's members), indexed by their numbers.
using IdentifierNames = std::vector<std::string>;

template <typename T>
class Publish {
 public:
  Publish(std::string name, const ClassInfo& parent) : info_(std::move(name), &parent) {}

  ClassInfo Info() { return std::move(info_); }

  // The reader may create it by class name, with its owner.
  Publish& Creatable() {
    info_.create = [](TComponent* owner) -> TComponent* { return new T(owner); };
    return *this;
  }

  // Written unless it equals `defaultValue`, when there is one.
  Publish& Integer(std::string name, std::int32_t (T::*get)() const, void (T::*set)(std::int32_t),
                   std::optional<std::int32_t> defaultValue = std::nullopt) {
    return Scalar(
        std::move(name),
        [set](T& object, const Value& value) {
          (object.*set)(Expect(value, Value::Kind::Integer).integer);
        },
        [get, defaultValue](const T& object) -> std::optional<Value> {
          const std::int32_t value = (object.*get)();
          if (defaultValue && value == *defaultValue) return std::nullopt;
          return Value::OfInteger(value);
        });
  }

  // Written unless empty.
  Publish& String(std::string name, std::string (T::*get)() const,
                  void (T::*set)(const std::string&)) {
    return Scalar(
        std::move(name),
        [set](T& object, const Value& value) {
          (object.*set)(Expect(value, Value::Kind::String).text);
        },
        [get](const T& object) -> std::optional<Value> {
          std::string value = (object.*get)();
          if (value.empty()) return std::nullopt;
          return Value::OfString(std::move(value));
        });
  }

  // The identifiers True and False; written unless it equals `defaultValue`.
  Publish& Boolean(std::string name, bool (T::*get)() const, void (T::*set)(bool),
                   bool defaultValue) {
    return Scalar(
        std::move(name),
        [set](T& object, const Value& value) {
          (object.*set)(IndexOf(Expect(value, Value::Kind::Identifier).text, BooleanNames()) == 1);
        },
        [get, defaultValue](const T& object) -> std::optional<Value> {
          const bool value = (object.*get)();
          if (value == defaultValue) return std::nullopt;
          return Value::OfIdentifier(BooleanNames()[value ? 1 : 0]);
        });
  }

  // An identifier of `names`; written unless it equals `defaultValue`, when there is one.
  template <typename E>
  Publish& Enumeration(std::string name, E (T::*get)() const, void (T::*set)(E),
                       IdentifierNames names,
                       std::type_identity_t<std::optional<E>> defaultValue = std::nullopt) {
    return Scalar(
        std::move(name),
        [set, names](T& object, const Value& value) {
          (object.*
           set)(static_cast<E>(IndexOf(Expect(value, Value::Kind::Identifier).text, names)));
        },
        [get, names, defaultValue](const T& object) -> std::optional<Value> {
          const E value = (object.*get)();
          if (defaultValue && value == *defaultValue) return std::nullopt;
          return Value::OfIdentifier(names.at(static_cast<std::size_t>(value)));
        });
  }

  // A set of the members `names`, held as bits (member i is bit i); written unless empty.
  Publish& Set(std::string name, std::uint32_t (T::*get)() const, void (T::*set)(std::uint32_t),
               IdentifierNames names) {
    return Scalar(
        std::move(name),
        [set, names](T& object, const Value& value) {
          std::uint32_t bits = 0;
          for (const std::string& member : Expect(value, Value::Kind::Set).members) {
            bits |= std::uint32_t{1} << IndexOf(member, names);
          }
          (object.*set)(bits);
        },
        [get, names](const T& object) -> std::optional<Value> {
          const std::uint32_t bits = (object.*get)();
          if (bits == 0) return std::nullopt;
          std::vector<std::string> members;
          for (std::size_t i = 0; i < names.size(); ++i) {
            if (bits & (std::uint32_t{1} << i)) members.push_back(names[i]);
          }
          return Value::OfSet(std::move(members));
        });
  }

  // A collection that the object holds; read item by item, written with all its items.
  template <typename C>
  Publish& Collection(std::string name, C* (T::*get)() const) {
    info_.AddCollection(std::move(name), [get](const TPersistent& object) -> TCollection* {
      return (static_cast<const T&>(object).*get)();
    });
    return *this;
  }

  // A sub-object whose own properties are set through dotted names ("Font.Height").
  template <typename O>
  Publish& Object(std::string name, O* (T::*get)() const) {
    info_.AddObject(std::move(name), [get](const TPersistent& object) -> TPersistent* {
      return (static_cast<const T&>(object).*get)();
    });
    return *this;
  }

  // An event, bound to a form's method of the same signature; written when assigned.
  template <typename Signature>
  Publish& Event(std::string name, TEvent<Signature> T::*event) {
    info_.AddEvent(
        std::move(name), typeid(Signature),
        [event](TPersistent& object, std::string handlerName, std::any handler) {
          (static_cast<T&>(object).*event)
              .Bind(std::move(handlerName),
                    std::any_cast<typename TEvent<Signature>::Handler>(std::move(handler)));
        },
        [event](const TPersistent& object) {
          return (static_cast<const T&>(object).*event).HandlerName();
        });
    return *this;
  }

  // A method of this form that a description may bind to events of its signature.
  template <typename... Args>
  Publish& Method(std::string name, void (T::*method)(Args...)) {
    info_.AddMethod(std::move(name), typeid(void(Args...)),
                    [method](TPersistent& form) -> std::any {
                      T* self = &static_cast<T&>(form);
                      return std::function<void(Args...)>(
                          [self, method](Args... args) { (self->*method)(args...); });
                    });
    return *this;
  }

  // A field of this form that gets the component of the same name.
  template <typename C>
  Publish& Field(std::string name, C* T::*field) {
    info_.AddField(std::move(name), [field](TPersistent& form, TComponent* component) {
      C* typed = dynamic_cast<C*>(component);
      if (component != nullptr && typed == nullptr) return false;
      static_cast<T&>(form).*field = typed;
      return true;
    });
    return *this;
  }

 private:
  template <typename SetValue, typename GetValue>
  Publish& Scalar(std::string name, SetValue set, GetValue get) {
    info_.AddScalar(
        std::move(name),
        [set](TPersistent& object, const Value& value) { set(static_cast<T&>(object), value); },
        [get](const TPersistent& object) { return get(static_cast<const T&>(object)); });
    return *this;
  }

  static const Value& Expect(const Value& value, Value::Kind kind) {
    if (value.kind != kind) throw EReadError(InvalidPropertyValue);
    return value;
  }

  static std::size_t IndexOf(const std::string& identifier, const IdentifierNames& names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (SameName(names[i], identifier)) return i;
    }
    throw EReadError(InvalidPropertyValue);
  }

  static const IdentifierNames& BooleanNames() {
    static const IdentifierNames names{"False", "True"};
    return names;
  }

  ClassInfo info_;
};
