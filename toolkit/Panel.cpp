// SPDX-License-Identifier: MIT
#include "toolkit/Panel.h"

namespace tk {

TPanel::TPanel(TComponent* owner) : TWinControl(owner) {}

void TPanel::SetBevelOuter(TBevelCut bevel) {
  if (bevel == FBevelOuter) return;
  FBevelOuter = bevel;
  Invalidate();
  // The bevel changes AlignRect, so aligned children must be laid out again, not just repainted.
  Realign();
}

TRect TPanel::AlignRect() const {
  const TRect r = ClientRect();
  if (FBevelOuter == bvNone) return r;
  // Right and Bottom never fall below the moved Left and Top: a width of 10 gives 1 to 9, a width
  // of 1 gives the empty span 1 to 1.
  return {r.Left + 1, r.Top + 1, r.Right > r.Left + 1 ? r.Right - 1 : r.Left + 1,
          r.Bottom > r.Top + 1 ? r.Bottom - 1 : r.Top + 1};
}

void TPanel::SetBounds(int left, int top, int width, int height) {
  const TRect old = BoundsRect();
  TWinControl::SetBounds(left, top, width, height);
  // Compares the bounds the base class really set, not the arguments, so a call that changes
  // nothing causes no repaint.
  if (FFullRepaint && BoundsRect() != old) Invalidate();
}

void TPanel::Paint() {
  TCanvas& canvas = Canvas();
  const TRect r = ClientRect();
  canvas.FillRect(r, Color());
  if (FBevelOuter == bvNone || r.IsEmpty()) return;
  // Lowered: shadow above and to the left, light below and to the right; raised the other way.
  const TColor topLeft = FBevelOuter == bvLowered ? clBtnShadow : clBtnHighlight;
  const TColor bottomRight = FBevelOuter == bvLowered ? clBtnHighlight : clBtnShadow;
  canvas.HorizontalLine(0, r.Right - 1, 0, topLeft);
  canvas.VerticalLine(0, 0, r.Bottom - 1, topLeft);
  // Drawn after the top and left lines and at full length, so the bottom-left and top-right
  // corners take this colour.
  canvas.HorizontalLine(0, r.Right, r.Bottom - 1, bottomRight);
  canvas.VerticalLine(r.Right - 1, 0, r.Bottom, bottomRight);
}

}  // namespace tk
