// SPDX-License-Identifier: MIT
#pragma once
// The one light of all the artwork: from the upper left, in front. Spheres, knob, glyph shadows
// and the logo's relief are all shaded from it, so the toolbar reads as one object.
#include "tools/artgen/Vec3.h"

namespace artgen {

inline const Vec3 LightDirection = Vec3{-0.48, 0.58, 0.66}.Normalised();
inline const Vec3 ViewDirection{0, 0, 1};
inline const Vec3 HalfVector = (LightDirection + ViewDirection).Normalised();

// Where a shape's cast shadow falls, in pixels (y down), for shapes lying just above a surface.
inline constexpr double ShadowDx = 0.8;
inline constexpr double ShadowDy = 1.0;

}  // namespace artgen
