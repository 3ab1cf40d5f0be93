// SPDX-License-Identifier: MIT
#include "toolkit/Control.h"

#include <algorithm>

#include "toolkit/Application.h"
#include "toolkit/Exception.h"
#include "toolkit/WinControl.h"
#include "toolkit/internal/ApplicationCore.h"
#include "toolkit/internal/ControlParent.h"

namespace tk {

namespace {

// Places controls on parents and keeps their bounds, anchors, colour and events. SetParent checks
// for cycles, then SetParentLink updates both sides of the link and either realigns the parent or
// records anchor distances. Bounds changes end in ChangeBounds, which refreshes those distances
// unless the parent is realigning, while ApplyAnchors turns them back into bounds. Graphic
// controls have no window, so their changes invalidate an area of the parent.
IControlParent& AsParent(TWinControl& parent) { return parent; }

}  // namespace

TControl::TControl(TComponent* owner) : TComponent(owner) {}

TControl::~TControl() {
  if (Application) Application->Core().Router.ControlDestroyed(this);
  SetParentLink(nullptr);
}

std::string TControl::HintAt(TPoint point) const {
  std::string hint = FHint;
  // The handler is told which control asks; it changes nothing of it.
  if (OnHint) OnHint(const_cast<TControl*>(this), point, hint);
  return hint;
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == FParent) return;
  // The walk starts at the new parent itself, so a control is refused as its own parent as well as
  // below a descendant; null skips the loop.
  for (TWinControl* p = parent; p; p = p->Parent()) {
    if (p == this) throw Exception("control \"" + Name() + "\" cannot be placed inside itself");
  }
  SetParentLink(parent);
}

void TControl::SetParentLink(TWinControl* parent) {
  if (TWinControl* old = FParent) {
    // Cleared before the call, so during RemoveControl this control already reads as having no
    // parent.
    FParent = nullptr;
    AsParent(*old).RemoveControl(*this);
  }
  if (!parent) return;
  FParent = parent;
  AsParent(*parent).InsertControl(*this);
  if (FAlign != alNone) {
    parent->Realign();
  } else if (parent->AlignDisabled()) {
    // The parent's size may still change while alignment is disabled, so the distances stay
    // unknown and the first ApplyAnchors records them.
    FAnchorsKnown = false;
  } else {
    RecordAnchors();
  }
}

bool TControl::ChangeBounds(int left, int top, int width, int height) {
  // Clamping comes before the comparison, so a negative size on an already empty control counts as
  // no change.
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return false;
  const TRect old = BoundsRect();
  FLeft = left;
  FTop = top;
  FWidth = width;
  FHeight = height;
  // The program moving an anchored control moves what the anchors keep.
  if (FParent && FAnchorsKnown && !AsParent(*FParent).Realigning()) RecordAnchors();
  // The union covers both the area left behind and the new one; a windowed control is not painted
  // into the parent's buffer.
  if (FParent && FVisible && !dynamic_cast<TWinControl*>(this)) FParent->InvalidateRect(old.Union(BoundsRect()));
  return true;
}

void TControl::SetBounds(int left, int top, int width, int height) { ChangeBounds(left, top, width, height); }

void TControl::SetVisible(bool visible) {
  if (visible == FVisible) return;
  FVisible = visible;
  if (!FParent) return;
  // Goes straight to the parent because Invalidate does nothing once FVisible is false, and the
  // area of a hidden control must be repainted.
  if (!dynamic_cast<TWinControl*>(this)) FParent->InvalidateRect(BoundsRect());
  if (FAlign != alNone) FParent->Realign();
}

void TControl::SetAlign(TAlign align) {
  if (align == FAlign) return;
  FAlign = align;
  if (FParent) FParent->Realign();
}

void TControl::SetAnchors(TAnchors anchors) {
  FAnchors = anchors;
  // The distances are those of the present layout, unless the layout is still being built.
  FAnchorsKnown = false;
  if (FParent && !FParent->AlignDisabled()) RecordAnchors();
}

void TControl::RecordAnchors() {
  FAnchorRight = FParent->ClientWidth() - (FLeft + FWidth);
  FAnchorBottom = FParent->ClientHeight() - (FTop + FHeight);
  FAnchorsKnown = true;
}

void TControl::ApplyAnchors() {
  // With no recorded distances there is nothing to restore, so this call takes the present layout
  // as the reference and moves nothing.
  if (!FAnchorsKnown) {
    RecordAnchors();
    return;
  }
  int left = FLeft, top = FTop, width = FWidth, height = FHeight;
  // A control at left 10, width 100 in a parent 400 wide has FAnchorRight 290. If the parent grows
  // to 500, right becomes 210: with akLeft and akRight the width becomes 200, with akRight alone
  // the left edge moves to 110.
  const int right = FParent->ClientWidth() - FAnchorRight;
  const int bottom = FParent->ClientHeight() - FAnchorBottom;
  if (FAnchors & akRight) {
    if (FAnchors & akLeft) {
      width = right - left;
    } else {
      left = right - width;
    }
  }
  if (FAnchors & akBottom) {
    if (FAnchors & akTop) {
      height = bottom - top;
    } else {
      top = bottom - height;
    }
  }
  // ChangeBounds raises a negative size to 0. While the parent reports Realigning it does not
  // record again, so the original distances survive a parent that shrinks too far and grows back.
  SetBounds(left, top, width, height);
}

void TControl::SetCursor(TCursor cursor) { FCursor = cursor; }

// Follows the chain upwards until a control has its own colour or no parent.
TColor TControl::Color() const { return FParentColor && FParent ? FParent->Color() : FColor; }

namespace {

// A colour change shows on the control and on every windowed descendant that takes it over;
// graphic children are repainted with their parent anyway.
void InvalidateColour(TControl& control) {
  control.Invalidate();
  auto* windowed = dynamic_cast<TWinControl*>(&control);
  if (!windowed) return;
  for (int i = 0; i < windowed->ControlCount(); ++i) {
    TControl* child = windowed->Controls(i);
    // A child with its own colour ends the descent, since nothing below it can inherit this change
    // through it.
    if (child->ParentColor() && dynamic_cast<TWinControl*>(child)) InvalidateColour(*child);
  }
}

}  // namespace

void TControl::SetColor(TColor colour) {
  FColor = colour;
  FParentColor = false;
  InvalidateColour(*this);
}

void TControl::SetParentColor(bool on) {
  if (on == FParentColor) return;
  FParentColor = on;
  InvalidateColour(*this);
}

void TControl::Invalidate() {
  if (FParent && FVisible) FParent->InvalidateRect(BoundsRect());
}

TPoint TControl::FormOrigin() const {
  TPoint p;
  // Stops at the control without a parent, whose own position is not added: a control at (10, 5)
  // on a panel at (20, 30) of a form gives (30, 35).
  for (const TControl* c = this; c->FParent; c = c->FParent) {
    p.X += c->FLeft;
    p.Y += c->FTop;
  }
  return p;
}

void TControl::MouseMove(TShiftState shift, int x, int y) { OnMouseMove(this, shift, x, y); }
void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  OnMouseDown(this, button, shift, x, y);
}
void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) { OnMouseUp(this, button, shift, x, y); }
void TControl::Click() { OnClick(this); }

void TControl::MouseWheel(TShiftState shift, int wheelDelta, int x, int y) {
  if (OnMouseWheel) {
    OnMouseWheel(this, shift, wheelDelta, x, y);
  } else if (FParent) {
    // The point is moved into the parent's coordinates: (3, 4) in a control at (10, 20) becomes
    // (13, 24). If no ancestor has a handler, the wheel is dropped.
    static_cast<TControl*>(FParent)->MouseWheel(shift, wheelDelta, x + FLeft, y + FTop);
  }
}

void TControl::PaintControl(TCanvas&) {}

}  // namespace tk
