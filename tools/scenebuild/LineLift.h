// SPDX-License-Identifier: MIT
// How far a river line is stored above the terrain surface. A one-pixel line's fragments lie up
// to half a pixel (more on diagonals) beside its centre line and take the line's depth, so where
// the ground rises across the line (a river in its valley: both banks rise) the terrain half a
// pixel aside is nearer to the eye than the line and hides those fragments. Lifting the line by
// the rise over that reach keeps it whole; the cap keeps it from visibly floating.
#pragma once

#include <vector>

#include "tools/blobwriter/BlobWriter.h"
#include "tools/scenebuild/Projection.h"
#include "tools/scenebuild/TerrainMesh.h"

namespace scenebuild {

// One pixel at the start view, in model units: the panel's 282 rows span 2 * 12 * tan 30 deg.
// Nearer views have smaller pixels, so a lift made for this one holds for them too.
inline constexpr double kStartViewPixel = 13.8564 / 282;
// How far beside its centre line a line's fragments are taken care of.
inline constexpr double kLineReach = 0.75 * kStartViewPixel;
// Above the terrain's 0.0001 lowering, room for depth rounding where the ground is flat.
inline constexpr double kLineLiftBase = 1e-4;
// Seen from a view tilted by an angle, even flat ground rises towards the eye, at the angle's
// tangent; this is tan 5 degrees, which over kLineReach covers half a pixel at tilts to 7.5.
inline constexpr double kLineViewTilt = 0.0875;
// A line's fragments take its depth interpolated, and past a stretch's ends extrapolated, along
// the stretch; where the lift changed quickly along the line, a short stretch's fragments would
// lie far below both its ends. The lift changes by at most this much per unit of length.
inline constexpr double kLineLiftGradient = 0.02;
// The most a line ever stands above the terrain: 71 m of real height, 3 % of the relief.
inline constexpr double kLineLiftCap = 0.02;

// Steepest rise (z per unit of x, y) of the terrain triangles that come within `reach` of the
// segment from a to b.
double SteepestSlopeNear(const TerrainMesh& mesh, const Point2& a, const Point2& b, double reach);

// The lift that a line segment from a to b needs: kLineLiftBase, plus kLineReach times the sum of
// the steepest slope within that reach, kLineViewTilt and kLineLiftGradient; at most kLineLiftCap.
double LineLift(const TerrainMesh& mesh, const Point2& a, const Point2& b);

// A point of a line on the terrain, with the lift it needs.
struct LiftedPoint {
  Point2 Position;  // float values, as stored
  double Surface;   // terrain surface height under it
  double Lift;
};

// The stored vertices of a line strip: each point lifted by the most that any point of the strip
// needs less kLineLiftGradient times their distance along the strip, and rounded up to float.
// So never lower than a point needs, and never higher than the highest need.
std::vector<blob::Vec3> LiftAlong(const std::vector<LiftedPoint>& points);

}  // namespace scenebuild
