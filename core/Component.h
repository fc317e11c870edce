// Components: named objects that an owner destroys, and that a window description creates,
// nests and marks as loading until the whole description has been read.
#pragma once

#include <string>
#include <vector>

#include "core/Persistent.h"

class TComponent : public TPersistent {
 public:
  explicit TComponent(TComponent* owner);
  // Destroys the owned components, the last created first, then leaves the owner and the parent.
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  static const ClassInfo& StaticClass();
  const ClassInfo& Class() const override { return StaticClass(); }

  const std::string& Name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  TComponent* Owner() const { return owner_; }
  // The components this one owns, in creation order.
  const std::vector<TComponent*>& Components() const { return components_; }
  TComponent* FindComponent(const std::string& name) const;

  // The component that the window description nests this one in, and those nested in this one.
  TComponent* Parent() const { return parent_; }
  const std::vector<TComponent*>& Children() const { return children_; }
  void SetParent(TComponent* parent);

  // Set while a window description is being read into the component.
  bool IsLoading() const { return loading_; }
  void SetLoading() { loading_ = true; }
  // Told once the whole description has been read; clears the loading state.
  virtual void Loaded();

 private:
  std::string name_;
  TComponent* owner_;
  std::vector<TComponent*> components_;
  TComponent* parent_ = nullptr;
  std::vector<TComponent*> children_;
  bool loading_ = false;
};
