// Exact draping: every overlay vertex, and the middle of every overlay segment and filled
// triangle, lies on the terrain surface as stored, at most 1e-5 above it. The viewer draws the
// terrain 0.0001 lower, so from above every overlay is then 0.0001 to 0.00011 over what it
// covers: never hidden by the terrain, never visibly floating.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/data/BuiltBlob.h"
#include "tests/data/TerrainSurface.h"

namespace scenetest {
namespace {

enum class Drawn { Points, LineStrip, Triangles, TriangleStrip };

// What a part is drawn as: the shape's style, then the part's, over points.
Drawn DrawnAs(const blob::Shape& shape, const blob::Part& part) {
  Drawn drawn = Drawn::Points;
  for (const blob::Style* style : {&shape.ShapeStyle, &part.PartStyle}) {
    if (!(style->Flags & 0x20)) continue;
    switch (style->Flags & 0x0F) {
      case 0: drawn = Drawn::Points; break;
      case 2: drawn = Drawn::LineStrip; break;
      case 4: drawn = Drawn::Triangles; break;
      case 5: drawn = Drawn::TriangleStrip; break;
      default: break;
    }
  }
  return drawn;
}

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

void MeasureMiddle(const TerrainSurface& surface, std::initializer_list<blob::Vec3> points, Heights& out) {
  double x = 0, y = 0, z = 0;
  for (const blob::Vec3& p : points) x += p.X, y += p.Y, z += p.Z;
  const double n = static_cast<double>(points.size());
  Measure(surface, x / n, y / n, z / n, out);
}

TEST(Draping, OverlaysLieOnTheTerrainSurfaceAsDrawn) {
  const TerrainSurface surface(BuiltBlob().Scene.Terrain);
  Heights lines, fills;
  std::size_t segments = 0, triangles = 0;
  ForEachPart(BuiltBlob().Scene, [&](const blob::Shape& shape, const blob::Part& part) {
    const std::vector<blob::Vec3>& v = part.Vertices;
    const Drawn drawn = DrawnAs(shape, part);
    ASSERT_TRUE(drawn == Drawn::LineStrip || drawn == Drawn::Triangles);
    Heights& out = drawn == Drawn::LineStrip ? lines : fills;
    for (const blob::Vec3& p : v) Measure(surface, p.X, p.Y, p.Z, out);
    if (drawn == Drawn::LineStrip) {
      for (std::size_t k = 1; k < v.size(); ++k, ++segments) MeasureMiddle(surface, {v[k - 1], v[k]}, out);
    } else {
      for (std::size_t k = 0; k + 2 < v.size(); k += 3, ++triangles) {
        MeasureMiddle(surface, {v[k], v[k + 1], v[k + 2]}, out);
        for (int e = 0; e < 3; ++e) MeasureMiddle(surface, {v[k + e], v[k + (e + 1) % 3]}, out);
      }
    }
  });
  EXPECT_GT(segments, 1000u);
  EXPECT_GT(triangles, 300u);
  for (const Heights* h : {&lines, &fills}) {
    EXPECT_EQ(h->OffTerrain, 0u) << "of " << h->Points << " points";
    EXPECT_GE(h->Lowest, 0.0) << "an overlay point lies below the terrain";
    EXPECT_LE(h->Highest, 1e-5) << "an overlay point floats above the terrain";
  }
}

}  // namespace
}  // namespace scenetest
