// SPDX-License-Identifier: MIT
// Controls: components with a place on a parent, a visible flag, alignment, anchors, a cursor,
// a colour and mouse events. Graphic controls (pictures) have no native window: their parent
// paints them into its pixel buffer in creation order.
#pragma once

#include <cstdint>
#include <string>

#include "toolkit/Component.h"
#include "toolkit/Events.h"
#include "toolkit/Types.h"
#include "toolkit/internal/InputTarget.h"

namespace tk {

class TCanvas;
class TWinControl;

enum class TAlign : std::uint8_t { alNone, alTop, alClient };
using enum TAlign;

enum TAnchorKind : std::uint8_t { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = std::uint8_t;
inline constexpr TAnchors kDefaultAnchors = akLeft | akTop;

class TControl : public TComponent, public IInputTarget {
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;  // leaves its parent; a capture it holds is released

  TWinControl* Parent() const { return FParent; }
  virtual void SetParent(TWinControl* parent);

  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  void SetLeft(int v) { SetBounds(v, FTop, FWidth, FHeight); }
  void SetTop(int v) { SetBounds(FLeft, v, FWidth, FHeight); }
  void SetWidth(int v) { SetBounds(FLeft, FTop, v, FHeight); }
  void SetHeight(int v) { SetBounds(FLeft, FTop, FWidth, v); }
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return TRect::FromBounds(FLeft, FTop, FWidth, FHeight); }
  virtual int ClientWidth() const { return FWidth; }
  virtual int ClientHeight() const { return FHeight; }
  TRect ClientRect() const { return {0, 0, ClientWidth(), ClientHeight()}; }

  bool Visible() const { return FVisible; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign align);
  TAnchors Anchors() const { return FAnchors; }
  void SetAnchors(TAnchors anchors);

  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor cursor);

  TColor Color() const;  // the parent's colour while ParentColor is on
  void SetColor(TColor colour);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool on);

  // The tip shown after the pointer has rested on the control (UTF-8; empty: none, and the
  // control shows its parent's). See toolkit/Tip.h.
  const std::string& Hint() const { return FHint; }
  void SetHint(std::string utf8) { FHint = std::move(utf8); }
  // The hint at a point of the control: Hint, or what OnHint makes of it there.
  std::string HintAt(TPoint point) const;

  // Marks the control's area for painting; the paint happens when the event loop is idle.
  virtual void Invalidate();

  // Position of the control's client origin in the client area of the form that holds it.
  TPoint FormOrigin() const;

  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TNotifyEvent OnClick;
  // A control without a handler passes the wheel on to its parent.
  TMouseWheelEvent OnMouseWheel;
  // Asked for the hint at the pointer's place whenever the pointer moves over the control and
  // again when the pause has passed: for a control whose parts tell different things (a map
  // naming what lies under the pointer). It must not change anything.
  THintEvent OnHint;

 protected:
  // Called by the core's mouse routing (IInputTarget); each raises its event. Coordinates are
  // the control's.
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void Click() override;
  void MouseWheel(TShiftState shift, int wheelDelta, int x, int y) override;

  // Graphic controls draw themselves here, into the parent's buffer (canvas origin = control).
  virtual void PaintControl(TCanvas& canvas);

  // Moves and sizes without side effects beyond the parent's invalidation and the anchor
  // distances; returns whether anything changed.
  bool ChangeBounds(int left, int top, int width, int height);

  // For windowed controls, on their children: keep the anchored distances after the client size
  // changed, and paint a graphic child into the parent's buffer.
  static void FollowAnchors(TControl& child) { child.ApplyAnchors(); }
  static void PaintChild(TControl& child, TCanvas& canvas) { child.PaintControl(canvas); }

 private:
  // Leaves the present parent and joins `parent` (null: none) on both sides of the link.
  void SetParentLink(TWinControl* parent);
  void RecordAnchors();  // takes the distances to the parent's right and bottom edges
  void ApplyAnchors();   // keeps them after the parent's client size changed

  TWinControl* FParent = nullptr;
  int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
  bool FVisible = true;
  TAlign FAlign = alNone;
  TAnchors FAnchors = kDefaultAnchors;
  TCursor FCursor = crDefault;
  TColor FColor = clBtnFace;
  bool FParentColor = false;
  std::string FHint;
  // Distances kept by anchors, taken from the design layout when the control was placed.
  int FAnchorRight = 0, FAnchorBottom = 0;
  bool FAnchorsKnown = false;
};

// A control without a native window, painted by its parent.
class TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* owner) : TControl(owner) {}
};

}  // namespace tk
