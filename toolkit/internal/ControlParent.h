// SPDX-License-Identifier: MIT
// What a control tells the windowed control it is placed on (TWinControl implements it), so
// that a control's parent pointer and its parent's list of children change together without
// either class reaching into the other. Toolkit internal.
#pragma once

namespace tk {

class TControl;

class IControlParent {
 public:
  // The control has taken this parent: it goes on top of the other children, its area is
  // invalidated and the layout takes it in.
  virtual void InsertControl(TControl& control) = 0;
  // The control has left (its parent pointer is already cleared).
  virtual void RemoveControl(TControl& control) = 0;
  // Whether the children's bounds being set now come from alignment, not from the program.
  virtual bool Realigning() const = 0;

 protected:
  ~IControlParent() = default;
};

}  // namespace tk
