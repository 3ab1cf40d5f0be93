// SPDX-License-Identifier: MIT
// Windowed controls: controls with a native window of their own, created on demand (asking for
// one creates the parents' first) and unmapped until the form is shown. They lay out their
// children and paint them, in creation order, into their pixel buffer.
#pragma once

#include <vector>

#include "toolkit/Backend.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Canvas.h"
#include "toolkit/Control.h"
#include "toolkit/internal/ControlParent.h"

namespace tk {

class TWinControl : public TControl, public IControlParent {
 public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;  // destroys its native window (its children's first)

  TNativeWindow Handle();  // creates the native window (and its parents') when there is none
  bool HandleAllocated() const { return FHandle != 0; }
  // Whether the native window is mapped and so are all its ancestors' windows.
  bool Showing() const;

  void SetParent(TWinControl* parent) override;  // a native window moves with its control

  int ControlCount() const { return static_cast<int>(FControls.size()); }
  TControl* Controls(int index) const { return FControls[static_cast<std::size_t>(index)]; }

  // The area the children are aligned in: the client rectangle less any frame.
  virtual TRect AlignRect() const { return ClientRect(); }
  void Realign();  // applies the children's Align and Anchors to the current size
  // While disabled (counted; the form reader disables it while it builds a form) this control
  // and its descendants do not realign. Enabling for the last time realigns the whole tree, and
  // anchored controls then take their distances from that layout.
  void DisableAlign() { ++FAlignLock; }
  void EnableAlign();
  bool AlignDisabled() const;  // here or in an ancestor

  void SetBounds(int left, int top, int width, int height) override;
  void SetVisible(bool visible) override;
  void Invalidate() override;
  void InvalidateRect(const TRect& area);  // client coordinates
  void Update();                           // paints the invalid area now

  // Everything under (x, y) (client coordinates), topmost first: the visible child control that
  // contains it, descending into windowed children; the control itself when no child does, and
  // null when the point lies outside the client area. Windowed children lie above graphic ones,
  // as their native windows do.
  TControl* ControlAtPos(TPoint point);

 protected:
  // Paints the control's own face onto Canvas(); the core then paints the graphic children
  // over it. A Paint that draws nothing leaves the native window's pixels alone.
  virtual void Paint();
  TCanvas& Canvas();  // valid only while Paint runs

  virtual bool IsTopLevel() const { return false; }  // a form: a window of the desktop
  virtual void HandleCreated() {}                    // the native window has just been made
  // Where the native window goes: in the parent's client area, or on the screen for a form.
  virtual TRect NativeBounds() const { return BoundsRect(); }
  void CreateHandles();  // this window and every windowed descendant's
  // Moves and sizes; tells the backend only when `tellBackend` (not when the native window
  // already has the size, as the window manager reported it). Returns whether the size changed.
  bool ApplyBounds(int left, int top, int width, int height, bool tellBackend);
  void SyncMapping();  // maps or unmaps the native windows to match the Visible flags

 private:
  // IControlParent: what the children tell.
  void InsertControl(TControl& control) override;
  void RemoveControl(TControl& control) override;
  bool Realigning() const override { return FRealigning; }

  void PaintWindow();    // the invalid area: Paint, graphic children, then onto the native window
  void DestroyHandle();  // the children's native windows first, then this one
  void RealignTree();    // this control, then every windowed descendant
  bool WantMapped() const;

  TNativeWindow FHandle = 0;
  std::vector<TControl*> FControls;  // creation order = stacking order, later on top
  TBitmap FBuffer;
  TCanvas* FCanvas = nullptr;
  bool FMapped = false;
  bool FRealigning = false;  // bounds set now come from alignment, not from the program
  int FAlignLock = 0;
};

}  // namespace tk
