// Exact draping: every overlay vertex, and the middle of every overlay segment and filled
// triangle, lies on the terrain surface, at most 1e-5 above the stored one. The viewer draws the
// terrain 0.0001 lower, so as drawn every overlay is 0.0001 to 0.00011 over what it covers:
// never hidden by the terrain from above, never visibly floating.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/data/BuiltBlob.h"
#include "tests/data/DrawnScene.h"
#include "tests/data/TerrainSurface.h"

namespace scenetest {
namespace {

struct Heights {
  double Lowest = 1e9, Highest = -1e9;
  std::size_t Points = 0, OffTerrain = 0;
};

// Measures a point given in double, since a midpoint need not be a float itself.
void Measure(const TerrainSurface& surface, double x, double y, double z, Heights& out) {
  ++out.Points;
  const std::optional<double> ground = surface.HeightAt(x, y);
  if (!ground) {
    ++out.OffTerrain;
    return;
  }
  out.Lowest = std::min(out.Lowest, z - *ground);
  out.Highest = std::max(out.Highest, z - *ground);
}

// The middle of a segment or triangle, measured `lowering` lower.
void MeasureMiddle(const TerrainSurface& surface, std::initializer_list<blob::Vec3> points, double lowering,
                   Heights& out) {
  double x = 0, y = 0, z = 0;
  for (const blob::Vec3& p : points) x += p.X, y += p.Y, z += p.Z;
  const double n = static_cast<double>(points.size());
  Measure(surface, x / n, y / n, z / n - lowering, out);
}

TEST(Draping, OverlaysLieOnTheTerrainSurfaceAsDrawn) {
  // The terrain as the readers draw it, 0.0001 below the stored surface.
  const TerrainSurface surface(BuiltScene().Drawn);
  constexpr double kLowering = 0.0001;
  Heights lines, fills;
  std::size_t segments = 0, triangles = 0;
  for (const DrawnPart& part : BuiltScene().Layers.at(0).Parts) {
    const std::vector<blob::Vec3>& v = part.Vertices;
    ASSERT_TRUE(part.Primitive == GL_LINE_STRIP || part.Primitive == GL_TRIANGLES);
    Heights& out = part.Primitive == GL_LINE_STRIP ? lines : fills;
    for (const blob::Vec3& p : v) Measure(surface, p.X, p.Y, p.Z - kLowering, out);
    if (part.Primitive == GL_LINE_STRIP) {
      for (std::size_t k = 1; k < v.size(); ++k, ++segments) MeasureMiddle(surface, {v[k - 1], v[k]}, kLowering, out);
    } else {
      for (std::size_t k = 0; k + 2 < v.size(); k += 3, ++triangles) {
        MeasureMiddle(surface, {v[k], v[k + 1], v[k + 2]}, kLowering, out);
        for (std::size_t e = 0; e < 3; ++e) MeasureMiddle(surface, {v[k + e], v[k + (e + 1) % 3]}, kLowering, out);
      }
    }
  }
  EXPECT_GT(segments, 1000u);
  EXPECT_GT(triangles, 300u);
  for (const Heights* h : {&lines, &fills}) {
    EXPECT_EQ(h->OffTerrain, 0u) << "of " << h->Points << " points";
    EXPECT_GE(h->Lowest, 0.0) << "an overlay point lies below the terrain surface";
    EXPECT_LE(h->Highest, 1e-5) << "an overlay point floats above the terrain surface";
  }
}

}  // namespace
}  // namespace scenetest
