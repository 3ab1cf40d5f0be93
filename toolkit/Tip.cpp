// SPDX-License-Identifier: MIT
#include "toolkit/Tip.h"

#include "toolkit/Application.h"
#include "toolkit/WinControl.h"
#include "toolkit/internal/ApplicationCore.h"

namespace tk {

// Passes 0 where the overload below passes a native window, and leaves the point as it is.
void ShowTip(std::string_view utf8, TPoint screen) {
  if (Application) Application->Core().Tips.Show(utf8, 0, screen);
}

void ShowTip(std::string_view utf8, const TControl& control, TPoint point) {
  if (!Application) return;
  // The tip is placed through the native window that shows the control.
  auto* holder = dynamic_cast<TWinControl*>(const_cast<TControl*>(&control));
  if (!holder) holder = control.Parent();
  // Asks whether the window exists first, because Handle() would create one just to hold a tip.
  if (!holder || !holder->HandleAllocated()) return;
  // The difference moves the point into the holder's coordinates: control at X 30, holder at 10,
  // point 5 gives 25.
  const TPoint inHolder = control.FormOrigin(), holderOrigin = holder->FormOrigin();
  Application->Core().Tips.Show(utf8, holder->Handle(),
                                {point.X + inHolder.X - holderOrigin.X, point.Y + inHolder.Y - holderOrigin.Y});
}

void HideTip() {
  if (Application) Application->Core().Tips.Hide();
}

bool TipShowing() { return Application && Application->Core().Tips.Showing(); }

}  // namespace tk
