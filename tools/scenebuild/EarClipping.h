// SPDX-License-Identifier: MIT
// Triangulation of the simple polygons that clipping leaves, on lattice coordinates, where every
// orientation test is exact.
#pragma once

#include <array>
#include <vector>

#include <polyclipping/clipper.hpp>

namespace scenebuild {

using LatticeTriangle = std::array<ClipperLib::IntPoint, 3>;

// Splits a simple polygon (either orientation, no holes) into counter-clockwise triangles of
// positive area whose corners are the polygon's own vertices. A polygon of no area gives none.
// Throws std::runtime_error when no ear can be found, which a simple polygon never causes.
std::vector<LatticeTriangle> TriangulatePolygon(const ClipperLib::Path& polygon);

}  // namespace scenebuild
