// The base of every object that a window description can describe: it knows its class, can be
// assigned from another object, and may store properties of its own form.
#pragma once

#include <string>

#include "core/ClassInfo.h"
#include "core/Filer.h"

class TPersistent {
 public:
  virtual ~TPersistent() = default;

  static const ClassInfo& StaticClass();
  virtual const ClassInfo& Class() const { return StaticClass(); }
  const std::string& ClassName() const { return Class().Name(); }

  // Copies `source` into this object. Nothing, or an object that cannot be copied into this one,
  // raises EAssignError "Cannot assign a <source class, or nil> to a <this class>".
  virtual void Assign(const TPersistent* source);
  // Declares the binary properties that this object stores in a form of its own.
  virtual void DefineProperties(TFiler& filer);

 protected:
  // Copies this object into `destination`; the default cannot.
  virtual void CopyTo(TPersistent& destination) const;
};
