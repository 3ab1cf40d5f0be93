// SPDX-License-Identifier: MIT
// The fixed lattice on which every model x and y lies: multiples of 2^-20 units (about 3 cm).
// Within |x|, |y| < 16 such values are exact both as float and as Clipper's integers, so the
// terrain, the clipper and the stored blob all see the very same points.
#pragma once

#include <polyclipping/clipper.hpp>

#include "tools/scenebuild/Projection.h"

namespace scenebuild {

inline constexpr double kLatticeScale = 1 << 20;
inline constexpr double kLatticeLimit = 16.0;

// The lattice value nearest to v; throws std::range_error when |v| reaches kLatticeLimit.
double Snap(double v);
ClipperLib::IntPoint ToLattice(const Point2& p);
Point2 FromLattice(const ClipperLib::IntPoint& p);
// A ring in model coordinates as a clipper path, with repeated points (after snapping) and a
// closing repeat of the first point removed.
ClipperLib::Path ToLatticePath(const std::vector<Point2>& ring);

}  // namespace scenebuild
