// Ownership, nesting and the loading state of components.
#include "core/Component.h"

#include <algorithm>

namespace {

void Remove(std::vector<TComponent*>& list, TComponent* component) {
  list.erase(std::remove(list.begin(), list.end(), component), list.end());
}

}  // namespace

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_ != nullptr) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
  while (!components_.empty()) delete components_.back();
  for (TComponent* child : children_) child->parent_ = nullptr;
  SetParent(nullptr);
  if (owner_ != nullptr) Remove(owner_->components_, this);
}

const ClassInfo& TComponent::StaticClass() {
  static const ClassInfo info("TComponent", &TPersistent::StaticClass());
  return info;
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  for (TComponent* component : components_) {
    if (SameName(component->Name(), name)) return component;
  }
  return nullptr;
}

void TComponent::SetParent(TComponent* parent) {
  if (parent_ != nullptr) Remove(parent_->children_, this);
  parent_ = parent;
  if (parent_ != nullptr) parent_->children_.push_back(this);
}

void TComponent::Loaded() { loading_ = false; }
