// SPDX-License-Identifier: MIT
// Where a town's point is stored: above the terrain surface by as much as the ground rises
// within the point's width. A point is drawn as a smooth disc 3 pixels across whose fragments all
// take the depth of its centre, so where the ground under the disc rises above the centre (a town
// on a slope), or rises towards the eye in a tilted view, the terrain drawn after it with GL_LESS
// would hide part of the disc. From above the lift moves nothing: the disc is drawn the same size
// wherever its centre lies on the line of sight.
#pragma once

#include <optional>

#include "tools/blobwriter/BlobWriter.h"
#include "tools/scenebuild/LineLift.h"
#include "tools/scenebuild/Projection.h"
#include "tools/scenebuild/TerrainMesh.h"

namespace scenebuild {

// Half the disc (1.5 pixels) and the half pixel by which a fragment's centre may lie beyond it,
// at the start view; nearer views have smaller pixels.
inline constexpr double kPointReach = 2 * kStartViewPixel;
// Above the terrain's 0.0001 lowering, room for depth rounding where the ground is flat.
inline constexpr double kPointLiftBase = 1e-4;
// Flat ground seen from a view tilted by an angle rises towards the eye at the angle's tangent:
// tan 15 degrees, for views tilted to 10 degrees with room to spare.
inline constexpr double kPointViewTilt = 0.2679;

// Samples of the ground around a point: rings at a quarter, a half, three quarters and the whole
// of kPointReach, kPointDirections each.
inline constexpr int kPointDirections = 16;

// Height of the terrain surface at `p`; nothing off the terrain.
std::optional<double> SurfaceAt(const TerrainMesh& mesh, const Point2& p);

// The lift a point at `p` needs: kPointLiftBase plus the most that the ground at any sample q
// rises above the ground at p, as seen from a view tilted by kPointViewTilt:
// surface(q) - surface(p) + kPointViewTilt * |q - p|.
double PointLift(const TerrainMesh& mesh, const Point2& p);

// The stored vertex of a point at `p` (x and y as float, z lifted by PointLift over the surface
// and rounded up); nothing when no terrain triangle holds `p`.
std::optional<blob::Vec3> DrapePoint(const TerrainMesh& mesh, const Point2& p);

}  // namespace scenebuild
