// SPDX-License-Identifier: MIT
// Laying overlay points on the terrain surface as drawn.
#pragma once

#include "tools/scenebuild/TerrainMesh.h"

namespace scenebuild {

// Depth steps by which water stands in front of the terrain under it at its farthest view (see
// DepthMarginLift). Each surface's depth at a pixel is rounded when its corners are projected (in
// float, where steps lie one float apart near 1), again when the rasteriser interpolates it and
// when it is stored: up to about two steps off, and the two surfaces' errors add. With 1.35 steps
// 0.6 % of the lake pixels still sank into the terrain, with 0.2 steps 21 %.
inline constexpr double kDepthMarginSteps = 4;

// Height of the terrain triangle's plane at (x, y).
double SurfaceZ(const TerrainTriangle& t, double x, double y);

// The z to store for an overlay point whose terrain surface lies at `surface`: lifted by `lift`
// and rounded up to float.
float DrapedZ(double surface, double lift);

}  // namespace scenebuild
