// SPDX-License-Identifier: MIT
// What the input router delivers to a control: every control is one (TControl implements the
// mouse events, TForm the window manager's resize and the keys). Toolkit internal: the router reaches
// controls through this and nothing else.
#pragma once

#include "toolkit/Keys.h"
#include "toolkit/Types.h"

namespace tk {

class IInputTarget {
 public:
  // Coordinates are the control's; each raises the control's event.
  virtual void MouseMove(TShiftState shift, int x, int y) = 0;
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y) = 0;
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y) = 0;
  virtual void Click() = 0;
  virtual void MouseWheel(TShiftState shift, int wheelDelta, int x, int y) = 0;
  // The keyboard's keys reach the form that has the focus; other controls ignore them.
  virtual void KeyDown(TKey /*key*/, TShiftState /*shift*/) {}
  virtual void KeyUp(TKey /*key*/, TShiftState /*shift*/) {}
  // The client size the window manager (or the server) gave a top-level window; only a form
  // has one, so the others ignore it.
  virtual void WindowResized(int /*clientWidth*/, int /*clientHeight*/) {}

 protected:
  ~IInputTarget() = default;
};

}  // namespace tk
