// SPDX-License-Identifier: MIT
// How far a river line is stored above the terrain surface. A one-pixel line's fragments lie up
// to half a pixel (more on diagonals and past a stretch's ends) beside its centre line and take
// the line's depth there, so wherever the ground within that reach is nearer to the eye than the
// line, the terrain drawn after it hides those fragments: where the ground rises across the line
// (a river in its valley: both banks rise), and in any tilted view, where even flat ground rises
// towards the eye. Lifting the line by that rise keeps it whole; it must also clear the depth
// rounding, and it may not move the line on screen by a pixel where the view is judged.
#pragma once

#include <vector>

#include "tools/blobwriter/BlobWriter.h"
#include "tools/scenebuild/Projection.h"
#include "tools/scenebuild/TerrainMesh.h"

namespace scenebuild {

// Beside the centre line along the screen's vertical, the direction in which a tilt makes flat
// ground rise (the pad tilts about the screen's horizontal axis): half a pixel.
inline constexpr double kTiltReachPixels = 0.5;
// Beside it in any direction, diagonals included, and past a stretch's ends.
inline constexpr double kSlopeReachPixels = 0.75;
// A line's fragments take its depth interpolated, and past a stretch's ends extrapolated, along
// the stretch; where the lift changed quickly along the line, a short stretch's fragments would
// lie far below both its ends. The lift changes by at most this much per unit of length.
inline constexpr double kLineLiftGradient = 0.02;
// The most pixels a lift may move a line where the view is judged: below one, every line pixel
// keeps its valley floor within one pixel, and no ground shows between them.
inline constexpr double kLiftShowsPixels = 0.9;

// Steepest rise (z per unit of x, y) of the terrain triangles that come within `reach` of the
// segment from a to b.
double SteepestSlopeNear(const TerrainMesh& mesh, const Point2& a, const Point2& b, double reach);

// The pixel that the lift of a line at (x, y) is sized for: the smaller panel's at the farthest
// eye depth of the point at the start distance. Farther views have larger pixels, and a lift
// sized for them would show at the start distance (see LiftCap).
double LinePixel(double x, double y);

// The rise within the reach of a line over ground of slope s, in pixels, at the worst angle t
// between a ray and the vertical: kTiltReachPixels sin t + kSlopeReachPixels s cos t, where the
// ground slopes down to the line on the eye's side. The steepest tilt and half the field of view
// take rays to the horizon, so t goes to 90 degrees and the worst is the root of the sum of
// squares.
double RiseWithinReach(double slope);
// The same for fragments that lie up to `tiltReach` pixels along the screen's vertical and
// `slopeReach` in any direction: hypot(tiltReach, slopeReach s).
double RiseWithinReach(double slope, double tiltReach, double slopeReach);

// What a line segment from a to b needs: the depth margin at its farthest view (Margin), and
// that plus LinePixel times the rise within its reach and kSlopeReachPixels times
// kLineLiftGradient (Lift).
struct LineNeed {
  double Lift = 0, Margin = 0;
};
LineNeed LineLift(const TerrainMesh& mesh, const Point2& a, const Point2& b);

// The most a line at (x, y, z) may be lifted: kLiftShowsPixels where the view is judged.
double LiftCap(double x, double y, double z);

// A point of a line on the terrain, with the lift it needs and the least it must have.
struct LiftedPoint {
  Point2 Position;  // float values, as stored
  double Surface;   // terrain surface height under it
  double Lift;
  double Margin = 0;  // the depth margin alone, kept even where the cap is lower
};

// The stored vertices of a line strip: each point lifted by the most that any point of the strip
// needs, up to that point's cap, less kLineLiftGradient times their distance along the strip; at
// most its own cap, the lowest LiftCap of it and its neighbours on the strip, but at least its
// Margin; rounded up to float.
std::vector<blob::Vec3> LiftAlong(const std::vector<LiftedPoint>& points);

}  // namespace scenebuild
