// SPDX-License-Identifier: MIT
// Where a town's point is stored: above the terrain surface by the rivers' rule (LineLift.h)
// with the reach of the point's drawn disc. A point is drawn as a smooth disc 3 pixels across
// whose fragments all take the depth of its centre, so wherever the ground under the disc is
// nearer to the eye than the centre (a town on a slope, or any town in a tilted view, where even
// flat ground rises towards the eye), the terrain drawn after it with GL_LESS hides part of the
// disc; and the point must clear the depth rounding of its farthest view.
#pragma once

#include <optional>

#include "tools/blobwriter/BlobWriter.h"
#include "tools/scenebuild/Projection.h"
#include "tools/scenebuild/TerrainMesh.h"

namespace scenebuild {

// How far from its centre a point's fragments lie, in every direction: half the 3-pixel disc and
// the half pixel by which a fragment's centre may lie beyond it.
inline constexpr double kPointReachPixels = 2;

// A point must show whole at the start view and in views tilted by up to 10 degrees, whatever the
// cap: flat ground seen from such a view rises towards the eye at tan 15 degrees, with room.
inline constexpr double kPointShownTilt = 0.2679;
// The ground under the disc is sampled on rings at a quarter, a half, three quarters and the
// whole of its reach at the start view, kPointDirections each.
inline constexpr int kPointDirections = 16;

// What a point at `p` over ground at `surface` needs, as LineLift gives it for a line: the depth
// margin at its farthest view (Margin), and that plus LinePixel times the rise within
// kPointReachPixels along the screen's vertical and in any direction over the steepest slope
// there (Lift); the most it may have, LiftCap (Cap); and the least that keeps it whole where it
// must show (Shown): kTerrainLowering plus the most that the ground at a sample q under its disc
// at the start view rises over the ground at p, seen tilted: surface(q) - surface(p) +
// kPointShownTilt |q - p|.
struct PointNeed {
  double Lift = 0, Margin = 0, Cap = 0, Shown = 0;
};
PointNeed PointLift(const TerrainMesh& mesh, const Point2& p, double surface);

// Height of the terrain surface at `p`; nothing off the terrain.
std::optional<double> SurfaceAt(const TerrainMesh& mesh, const Point2& p);

// The stored vertex of a point at `p`: x and y as float, z lifted over the surface by its need
// up to its cap, but at least its margin and what keeps it shown, rounded up; nothing when no
// terrain triangle holds `p`.
std::optional<blob::Vec3> DrapePoint(const TerrainMesh& mesh, const Point2& p);

}  // namespace scenebuild
