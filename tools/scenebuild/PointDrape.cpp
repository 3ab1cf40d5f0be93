// SPDX-License-Identifier: MIT
#include "tools/scenebuild/PointDrape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/scenebuild/Drape.h"

namespace scenebuild {

namespace {

// Whether the triangle holds `p` in x and y, its edges included.
bool Holds(const TerrainTriangle& t, const Point2& p) {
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
  for (std::uint32_t k : mesh.TrianglesNear(p, p)) {
    const TerrainTriangle& t = mesh.Triangles()[k];
    if (Holds(t, p)) return SurfaceZ(t, p.X, p.Y);
  }
  return std::nullopt;
}

double PointLift(const TerrainMesh& mesh, const Point2& p) {
  const std::optional<double> here = SurfaceAt(mesh, p);
  double rise = 0;
  for (int ring = 1; ring <= 4; ++ring) {
    const double r = kPointReach * ring / 4;
    for (int d = 0; d < kPointDirections; ++d) {
      const double angle = 2 * std::numbers::pi * d / kPointDirections;
      const std::optional<double> there = SurfaceAt(mesh, {p.X + r * std::cos(angle), p.Y + r * std::sin(angle)});
      if (here && there) rise = std::max(rise, *there - *here + kPointViewTilt * r);
    }
  }
  return kPointLiftBase + rise;
}

std::optional<blob::Vec3> DrapePoint(const TerrainMesh& mesh, const Point2& p) {
  const Point2 stored{static_cast<float>(p.X), static_cast<float>(p.Y)};
  const std::optional<double> surface = SurfaceAt(mesh, stored);
  if (!surface) return std::nullopt;
  return blob::Vec3{static_cast<float>(stored.X), static_cast<float>(stored.Y),
                    DrapedZ(*surface, PointLift(mesh, stored))};
}

}  // namespace scenebuild
