// SPDX-License-Identifier: MIT
// Views that the toolbar's pads reach, and reaching one from where the window stands: one
// toolbar action per degree, per pan step and per zoom step, each drawing its frame as a user's
// would.
#pragma once

#include <string>

#include "app/View3D.h"

namespace scenetest {

struct PadView {
  double Distance = 12;       // eye to the point on the viewing axis
  int Tilt = 0;               // FRotX: positive brings the map's upper part towards the eye
  int Spin = 0;               // FRotZ: about the map's height axis
  double PanX = 0, PanY = 0;  // FPosX, FPosY
  double PosZ = -12;          // FPosZ: the map's origin this far along the viewing axis
  std::string Describe() const;
};

// The view with the map point (x, y, z) on the viewing axis `distance` from the eye, to the
// nearest pan and zoom step.
PadView CentredOn(double x, double y, double z, double distance, int tilt, int spin);

// Applies the actions that take the window's view to `aim` (no reset, no other angle moved).
void WalkTo(TForm3DView& view, const PadView& aim);

}  // namespace scenetest
