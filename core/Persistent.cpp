// Assignment between objects, and the root of the class information.
#include "core/Persistent.h"

#include "core/Errors.h"

const ClassInfo& TPersistent::StaticClass() {
  static const ClassInfo info("TPersistent", nullptr);
  return info;
}

void TPersistent::Assign(const TPersistent* source) {
  if (source == nullptr) throw EAssignError("nil", ClassName());
  source->CopyTo(*this);
}

void TPersistent::DefineProperties(TFiler&) {}

void TPersistent::CopyTo(TPersistent& destination) const {
  throw EAssignError(ClassName(), destination.ClassName());
}
