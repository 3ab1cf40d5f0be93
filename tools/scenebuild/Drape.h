// SPDX-License-Identifier: MIT
// Laying overlay points on the terrain surface as drawn.
#pragma once

#include "tools/scenebuild/TerrainMesh.h"

namespace scenebuild {

// How far above the terrain surface a lake point is stored: enough that float rounding of x and y
// (which can move a point onto a neighbouring, differently sloped triangle) never puts it below
// the surface, and far below the 0.0001 by which the terrain is drawn lower. Lakes are filled
// pieces of the terrain's own triangles, so that lowering alone keeps them in front.
inline constexpr double kDrapeLift = 4e-6;

// Height of the terrain triangle's plane at (x, y).
double SurfaceZ(const TerrainTriangle& t, double x, double y);

// The z to store for an overlay point whose terrain surface lies at `surface`: lifted by `lift`
// and rounded up to float.
float DrapedZ(double surface, double lift = kDrapeLift);

}  // namespace scenebuild
