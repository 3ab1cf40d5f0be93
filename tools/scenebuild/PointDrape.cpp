// SPDX-License-Identifier: MIT
#include "tools/scenebuild/PointDrape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/scenebuild/Drape.h"
#include "tools/scenebuild/LineLift.h"
#include "tools/scenebuild/ViewRange.h"

namespace scenebuild {

namespace {

// Whether the triangle holds `p` in x and y, its edges included.
bool Holds(const TerrainTriangle& t, const Point2& p) {
  // The signs are counted apart, so a triangle of either winding passes. A point on an edge gives
  // a zero side, which counts as neither sign.
  int positive = 0, negative = 0;
  for (int e = 0; e < 3; ++e) {
    const blob::Vec3 &a = t[e].Position, &b = t[(e + 1) % 3].Position;
    const double side = (double(b.X) - a.X) * (p.Y - a.Y) - (double(b.Y) - a.Y) * (p.X - a.X);
    positive += side > 0;
    negative += side < 0;
  }
  return positive == 0 || negative == 0;
}

}  // namespace

std::optional<double> SurfaceAt(const TerrainMesh& mesh, const Point2& p) {
  // Neighbouring triangles both hold a point on their shared edge. The indices come in ascending
  // order, so the lower one supplies the height.
  for (std::uint32_t k : mesh.TrianglesNear(p, p)) {
    const TerrainTriangle& t = mesh.Triangles()[k];
    if (Holds(t, p)) return SurfaceZ(t, p.X, p.Y);
  }
  return std::nullopt;
}

PointNeed PointLift(const TerrainMesh& mesh, const Point2& p, double surface) {
  const double pixel = LinePixel(p.X, p.Y);
  const double slope = SteepestSlopeNear(mesh, p, p, kPointReachPixels * pixel);
  const double margin = DepthMarginLift(p.X, p.Y, 0, slope, kDepthMarginSteps);
  double rise = 0;
  const double reach = kPointReachPixels * PixelSize(kStartDistance, kSmallPanel.Rows);
  // The centre needs no sample, since it would only give a rise of 0. Samples off the terrain are
  // skipped, and a fall in the ground cannot pull the rise below 0. On flat ground the outermost
  // ring decides, with kPointShownTilt times the whole reach.
  for (int ring = 1; ring <= 4; ++ring) {
    const double r = reach * ring / 4;
    for (int d = 0; d < kPointDirections; ++d) {
      const double angle = 2 * std::numbers::pi * d / kPointDirections;
      if (const std::optional<double> there = SurfaceAt(mesh, {p.X + r * std::cos(angle), p.Y + r * std::sin(angle)}))
        rise = std::max(rise, *there - surface + kPointShownTilt * r);
    }
  }
  return {margin + pixel * RiseWithinReach(slope, kPointReachPixels, kPointReachPixels), margin,
          LiftCap(p.X, p.Y, surface), kTerrainLowering + rise};
}

std::optional<blob::Vec3> DrapePoint(const TerrainMesh& mesh, const Point2& p) {
  // Rounding to float comes first, so that the surface is measured under the vertex as stored and
  // not beside it.
  const Point2 stored{static_cast<float>(p.X), static_cast<float>(p.Y)};
  const std::optional<double> surface = SurfaceAt(mesh, stored);
  if (!surface) return std::nullopt;
  const PointNeed need = PointLift(mesh, stored, *surface);
  // The cap limits only Lift; Margin and Shown override it. With Lift 5, Cap 3, Margin 1 and Shown
  // 4, the point rises by 4.
  return blob::Vec3{static_cast<float>(stored.X), static_cast<float>(stored.Y),
                    DrapedZ(*surface, std::max({std::min(need.Lift, need.Cap), need.Margin, need.Shown}))};
}

}  // namespace scenebuild
