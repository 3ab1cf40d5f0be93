// SPDX-License-Identifier: MIT
#include "tools/scenebuild/LakeFills.h"

#include <algorithm>

#include "tools/scenebuild/Clip.h"
#include "tools/scenebuild/Drape.h"
#include "tools/scenebuild/EarClipping.h"
#include "tools/scenebuild/Lattice.h"
#include "tools/scenebuild/TrianglePlane.h"
#include "tools/scenebuild/ViewRange.h"

namespace scenebuild {

std::vector<blob::Vec3> DrapeLake(const TerrainMesh& mesh, const std::vector<Point2>& ring) {
  std::vector<blob::Vec3> out;
  const ClipperLib::Path lake = ToLatticePath(ring);
  // Snapping can merge neighbouring points, so a tiny ring may fall below three corners and
  // enclose nothing.
  if (lake.size() < 3) return out;
  // Both start far beyond the lattice limit of 16, so the first point replaces them.
  Point2 lo{1e9, 1e9}, hi{-1e9, -1e9};
  for (const ClipperLib::IntPoint& q : lake) {
    const Point2 p = FromLattice(q);
    lo = {std::min(lo.X, p.X), std::min(lo.Y, p.Y)};
    hi = {std::max(hi.X, p.X), std::max(hi.Y, p.Y)};
  }
  struct Corner {
    Point2 Position;
    double Surface;
  };
  // Corners wait here without their lift, because the lift depends on the steepest slope, known
  // only after the last triangle. Each run of three is one output triangle, so the order must be
  // kept.
  std::vector<Corner> corners;
  double steepest = 0;  // of the triangles under the lake
  for (std::uint32_t k : mesh.TrianglesNear(lo, hi)) {
    const TerrainTriangle& t = mesh.Triangles()[k];
    ClipperLib::Path triangle;
    for (const blob::TerrainVertex& v : t) triangle.push_back(ToLattice({v.Position.X, v.Position.Y}));
    for (const ClipperLib::Path& piece : Intersect({triangle}, {lake})) {
      // Inside the piece loop, so a triangle from the box search that does not overlap the lake
      // leaves the slope alone.
      steepest = std::max(steepest, PlaneSlope(t[0].Position, t[1].Position, t[2].Position));
      for (const LatticeTriangle& tri : TriangulatePolygon(piece))
        for (const ClipperLib::IntPoint& q : tri) {
          const Point2 p = FromLattice(q);
          // The height comes from the plane of the terrain triangle that was cut, so the piece
          // lies flat on it.
          corners.push_back({p, SurfaceZ(t, p.X, p.Y)});
        }
    }
  }
  // One slope for the whole lake, so that a corner shared by two pieces gets one lift: its
  // pieces meet without a step.
  for (const Corner& c : corners)
    out.push_back(
        {static_cast<float>(c.Position.X), static_cast<float>(c.Position.Y),
         DrapedZ(c.Surface, DepthMarginLift(c.Position.X, c.Position.Y, c.Surface, steepest, kDepthMarginSteps))});
  return out;
}

}  // namespace scenebuild
