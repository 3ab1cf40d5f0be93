// SPDX-License-Identifier: MIT
#include "toolkit/Component.h"

#include <algorithm>

namespace tk {

// Keeps the ownership links in step: a component joins its owner's list when constructed and
// leaves it in its own destructor or when the owner empties the list.
TComponent::TComponent(TComponent* owner) : FOwner(owner) {
  if (FOwner) FOwner->FComponents.push_back(this);
}

TComponent::~TComponent() {
  // From here ComponentRemoved reaches only TComponent's empty version, so a class overriding it
  // must call DestroyComponents in its own destructor.
  DestroyComponents();
  if (FOwner) {
    auto& list = FOwner->FComponents;
    list.erase(std::find(list.begin(), list.end(), this));
    FOwner->ComponentRemoved(this);
  }
}

void TComponent::DestroyComponents() {
  FDestroying = true;
  while (!FComponents.empty()) {
    // Detached before deletion, so the child's destructor does not search our list.
    TComponent* last = FComponents.back();
    FComponents.pop_back();
    last->FOwner = nullptr;
    ComponentRemoved(last);
    delete last;
  }
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  for (TComponent* c : FComponents) {
    if (c->FName == name) return c;
  }
  return nullptr;
}

}  // namespace tk
