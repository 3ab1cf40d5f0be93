// SPDX-License-Identifier: MIT
#pragma once
// Where the round parts of the three controls lie on the design toolbar. The pads' spheres are
// alike so that the controls read as one set; the pan-and-zoom sphere keeps clear of the
// toolbar's right edge, past which its pad's right column is cut off.
#include <algorithm>

#include "tools/artgen/PictureTable.h"
#include "tools/artgen/Sphere.h"

namespace artgen {

inline constexpr double PadRadius = 41.5;
inline const Sphere RotationSphere{{170, 44}, PadRadius};
inline const Sphere PanZoomSphere{{347, 44}, PadRadius};
inline const Sphere ResetKnob{{269.5, 44}, 17.5};
inline const Sphere ResetSocket{{269.5, 44}, 22};

// The bounds of all pictures of a control.
constexpr Rect PadBounds(int pad) {
  int left = 1 << 20, top = 1 << 20, right = -(1 << 20), bottom = -(1 << 20);
  for (const Picture& p : Pictures) {
    if (PadOf(p) != pad) continue;
    left = std::min(left, p.Bounds.Left);
    top = std::min(top, p.Bounds.Top);
    right = std::max(right, p.Bounds.Right());
    bottom = std::max(bottom, p.Bounds.Bottom());
  }
  return {left, top, right - left, bottom - top};
}

}  // namespace artgen
