// SPDX-License-Identifier: MIT
// The map under the hand. On the drawing panel, a drag with the left button turns the model: a
// horizontal motion about the screen's vertical axis, a vertical one tilts it, half a turn
// across the panel's width. A drag with the right button, or with Shift and the left, moves it
// so that the point under the pointer follows the pointer at the depth of the map's origin. The
// wheel zooms one step per notch, and a double-click brings back the start view.
//
// Everything becomes whole steps of the view's own operations (whole degrees, the pan and zoom
// steps), the remainders kept for the next motion, so a view reached by hand is one the toolbar
// could have reached. Nothing draws here: the panel is invalidated when the view has changed,
// and paints once when the event loop has delivered the round of events it is in.
#pragma once

#include "app/DragSteps.h"
#include "toolkit/Types.h"

namespace tk {
class TObject;
class TWinControl;
}  // namespace tk

class TForm3DView;

class PointerNavigation {
 public:
  static constexpr double kDegreesAcrossWidth = 180.0;

  // Installs its handlers on `panel` (the drawing panel of `view`), which it must outlive.
  PointerNavigation(TForm3DView& view, tk::TWinControl& panel);
  PointerNavigation(const PointerNavigation&) = delete;
  PointerNavigation& operator=(const PointerNavigation&) = delete;

  void PanelMouseDown(tk::TObject* Sender, tk::TMouseButton Button, tk::TShiftState Shift, int X, int Y);
  void PanelMouseMove(tk::TObject* Sender, tk::TShiftState Shift, int X, int Y);
  void PanelMouseUp(tk::TObject* Sender, tk::TMouseButton Button, tk::TShiftState Shift, int X, int Y);
  void PanelMouseWheel(tk::TObject* Sender, tk::TShiftState Shift, int WheelDelta, int X, int Y);

  enum class Drag { None, Turn, Pan };
  Drag Dragging() const { return FDrag; }

  // Scene units per pixel at the depth of the map's origin, for a panel `height` pixels high
  // seen through the 60 degree field of view from `distance` in front of the eye.
  static double UnitsPerPixel(double distance, int height);

 private:
  void Begin(Drag drag, tk::TMouseButton button, int x, int y);
  void End();
  void Changed();  // the panel paints the new view with the round's other changes

  TForm3DView& FView;
  tk::TWinControl& FPanel;
  Drag FDrag = Drag::None;
  tk::TMouseButton FButton = tk::mbLeft;
  tk::TPoint FLast;
  DragSteps FAcross, FDown;  // the horizontal and the vertical motion
};
