// Windowed controls: controls with a native window of their own, created on demand (asking for
// one creates the parents' first) and unmapped until the form is shown. They lay out their
// children and paint them, in creation order, into their pixel buffer.
#pragma once

#include <vector>

#include "toolkit/Backend.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Canvas.h"
#include "toolkit/Control.h"

namespace tk {

class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;  // destroys its native window

  TNativeWindow Handle();   // creates the native window (and its parents') when there is none
  bool HandleAllocated() const { return FHandle != 0; }

  int ControlCount() const { return static_cast<int>(FControls.size()); }
  TControl* Controls(int index) const { return FControls[static_cast<std::size_t>(index)]; }

  // The area the children are aligned in: the client rectangle less any frame.
  virtual TRect AlignRect() const { return ClientRect(); }
  void Realign();  // applies the children's Align and Anchors to the current size

  void SetBounds(int left, int top, int width, int height) override;
  void SetVisible(bool visible) override;
  void Invalidate() override;
  void InvalidateRect(const TRect& area);  // client coordinates
  void Update();                           // paints the invalid area now

  // Everything under (x, y) (client coordinates), topmost first: the visible child control that
  // contains it, descending into windowed children; the control itself when no child does.
  TControl* ControlAtPos(TPoint point);

 protected:
  // Paints the control's own face onto Canvas(); the core then paints the graphic children
  // over it. A Paint that draws nothing leaves the native window's pixels alone.
  virtual void Paint();
  TCanvas& Canvas();  // valid only while Paint runs

 private:
  friend class TControl;
  friend class TInputRouter;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  void PaintWindow();  // the invalid area: Paint, graphic children, then onto the native window

  TNativeWindow FHandle = 0;
  std::vector<TControl*> FControls;  // creation order = stacking order, later on top
  TBitmap FBuffer;
  TRect FInvalid;
  TCanvas* FCanvas = nullptr;
};

}  // namespace tk
