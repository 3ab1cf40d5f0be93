// SPDX-License-Identifier: MIT
#include "app/PointerNavigation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/View3D.h"
#include "toolkit/Capture.h"
#include "toolkit/WinControl.h"

using namespace tk;

namespace {

// The projection's: a 60 degree vertical field of view, the near plane at 0.1.
constexpr double kHalfFieldOfView = 30.0 * std::numbers::pi / 180.0;
constexpr double kNearPlane = 0.1;

TShiftState ButtonFlag(TMouseButton button) {
  return button == mbLeft ? ssLeft : button == mbRight ? ssRight : ssMiddle;
}

// Takes `steps` of one of two opposite operations.
void Step(TForm3DView& view, int steps, void (TForm3DView::*forward)(), void (TForm3DView::*backward)()) {
  for (; steps > 0; --steps) (view.*forward)();
  for (; steps < 0; ++steps) (view.*backward)();
}

}  // namespace

PointerNavigation::PointerNavigation(TForm3DView& view, TWinControl& panel) : FView(view), FPanel(panel) {
  panel.OnMouseDown = TMouseEvent(this, &PointerNavigation::PanelMouseDown);
  panel.OnMouseMove = TMouseMoveEvent(this, &PointerNavigation::PanelMouseMove);
  panel.OnMouseUp = TMouseEvent(this, &PointerNavigation::PanelMouseUp);
  panel.OnMouseWheel = TMouseWheelEvent(this, &PointerNavigation::PanelMouseWheel);
}

double PointerNavigation::UnitsPerPixel(double distance, int height) {
  // A map behind the near plane is not seen; it moves as if it lay on that plane.
  return height > 0 ? 2.0 * std::max(distance, kNearPlane) * std::tan(kHalfFieldOfView) / height : 0.0;
}

void PointerNavigation::PanelMouseDown(TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (FDrag != Drag::None && Button != FButton) return;  // one button drags at a time
  if (Button == mbLeft && (Shift & ssDouble)) {
    End();
    const auto before = FView.View();
    FView.ResetView();
    if (FView.View() != before) Changed();
    return;
  }
  if (Button == mbLeft) {
    Begin((Shift & ssShift) ? Drag::Pan : Drag::Turn, Button, X, Y);
  } else if (Button == mbRight) {
    Begin(Drag::Pan, Button, X, Y);
    SetCaptureControl(&FPanel);  // the toolkit captures for the left button alone
  }
}

void PointerNavigation::Begin(Drag drag, TMouseButton button, int x, int y) {
  FDrag = drag;
  FButton = button;
  FLast = {x, y};
  if (drag == Drag::Turn) {
    // Both axes at the same rate, so that a slanting drag turns along its own direction.
    const int width = FPanel.ClientWidth();
    FAcross = DragSteps(kDegreesAcrossWidth, width);
    FDown = DragSteps(kDegreesAcrossWidth, width);
  } else {
    const auto view = FView.View();
    const double units = UnitsPerPixel(-view.PosZ, FPanel.ClientHeight());
    FAcross = DragSteps(units, view.StepX);
    FDown = DragSteps(units, view.StepY);
  }
  FPanel.SetCursor(crHandGrab);
}

void PointerNavigation::End() {
  if (FDrag == Drag::None) return;
  if (FButton == mbRight) ReleaseCapture();
  FDrag = Drag::None;
  FPanel.SetCursor(crDefault);
}

void PointerNavigation::PanelMouseMove(TObject*, TShiftState Shift, int X, int Y) {
  if (FDrag == Drag::None) return;
  if (!(Shift & ButtonFlag(FButton))) {  // its release went elsewhere
    End();
    return;
  }
  const int across = FAcross.Move(X - FLast.X);
  const int down = FDown.Move(Y - FLast.Y);
  FLast = {X, Y};
  if (across == 0 && down == 0) return;
  if (FDrag == Drag::Turn) {
    // The near side follows the hand: right turns the right side away, down brings the top nearer.
    Step(FView, across, &TForm3DView::IncRotY, &TForm3DView::DecRotY);
    Step(FView, down, &TForm3DView::IncRotX, &TForm3DView::DecRotX);
  } else {
    Step(FView, across, &TForm3DView::IncPosX, &TForm3DView::DecPosX);
    Step(FView, down, &TForm3DView::DecPosY, &TForm3DView::IncPosY);  // the screen's y runs down
  }
  Changed();
}

void PointerNavigation::PanelMouseUp(TObject*, TMouseButton Button, TShiftState, int, int) {
  if (FDrag != Drag::None && Button == FButton) End();
}

void PointerNavigation::PanelMouseWheel(TObject*, TShiftState, int WheelDelta, int, int) {
  if (WheelDelta == 0) return;
  Step(FView, WheelDelta, &TForm3DView::IncPosZ, &TForm3DView::DecPosZ);
  Changed();
}

void PointerNavigation::Changed() { FPanel.Invalidate(); }
