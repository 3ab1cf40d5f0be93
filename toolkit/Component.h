// SPDX-License-Identifier: MIT
// Components with owners: an owner destroys the components created with it, last created
// first. Owner and parent (where a control is drawn) are separate things.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Object.h"

namespace tk {

class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* owner);  // joins the owner's list (owner may be null)
  ~TComponent() override;                  // destroys what it owns, then leaves its owner's list

  TComponent* Owner() const { return FOwner; }
  const std::string& Name() const { return FName; }
  void SetName(std::string name) { FName = std::move(name); }

  int ComponentCount() const { return static_cast<int>(FComponents.size()); }
  TComponent* Components(int index) const { return FComponents[static_cast<std::size_t>(index)]; }
  TComponent* FindComponent(std::string_view name) const;  // among the owned ones; null if none

  // True once the component has begun destroying what it owns: its children then skip the work
  // (invalidating, realigning) that would only touch a parent on its way out.
  bool Destroying() const { return FDestroying; }

 protected:
  // Destroys the owned components now, last created first. Derived destructors call it first, so
  // the owned components go while the owner is still whole.
  void DestroyComponents();

  // Told when a component it owns leaves the list on its way to destruction (its own destructor
  // or DestroyComponents); `component` may no longer be whole and serves only to be compared.
  virtual void ComponentRemoved(TComponent* /*component*/) {}

 private:
  TComponent* FOwner;
  std::string FName;
  std::vector<TComponent*> FComponents;  // in creation order
  bool FDestroying = false;
};

}  // namespace tk
