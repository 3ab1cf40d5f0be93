// SPDX-License-Identifier: MIT
// The terrain against its sources: it covers the country's outline and nothing beyond, meets the
// elevation grid (with its flat tile in Dobrudzha filled) at the grid's nodes, and peaks where
// Bulgaria does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/data/BuiltBlob.h"
#include "tests/data/TerrainSurface.h"
#include "tools/scenebuild/Projection.h"
#include "tools/scenebuild/ReliefDefect.h"
#include "tools/scenebuild/Segments.h"

namespace scenetest {
namespace {

using scenebuild::Point2;

class Sources : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::vector<scenebuild::Segment> outline = scenebuild::ReadSegments(SceneDataDir() / "outline.txt");
    ASSERT_EQ(outline.size(), 1u);
    for (const scenebuild::LonLat& g : outline[0].Points) Outline.push_back(scenebuild::Project(g));
  }

  // Even-odd test, and the distance to the outline, in model units.
  static bool Inside(const Point2& p) {
    bool inside = false;
    for (std::size_t k = 0, n = Outline.size(); k < n; ++k) {
      const Point2 &a = Outline[k], &b = Outline[(k + 1) % n];
      if ((a.Y > p.Y) != (b.Y > p.Y) && p.X < a.X + (p.Y - a.Y) * (b.X - a.X) / (b.Y - a.Y)) inside = !inside;
    }
    return inside;
  }
  static double DistanceToOutline(const Point2& p) {
    double best = 1e9;
    for (std::size_t k = 0, n = Outline.size(); k < n; ++k) {
      const Point2 &a = Outline[k], &b = Outline[(k + 1) % n];
      const double dx = b.X - a.X, dy = b.Y - a.Y, length2 = dx * dx + dy * dy;
      const double t = length2 > 0 ? std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / length2, 0.0, 1.0) : 0.0;
      best = std::min(best, std::hypot(p.X - a.X - t * dx, p.Y - a.Y - t * dy));
    }
    return best;
  }

  static inline std::vector<Point2> Outline;
  const TerrainSurface Surface{BuiltScene().StoredPositions()};
};

TEST_F(Sources, TerrainCoversTheCountryAndNothingElse) {
  std::size_t holes = 0, spills = 0, samples = 0;
  std::vector<double> crossings;
  for (double y = -6.0; y <= 6.2; y += 0.0137) {
    // Where this row crosses the outline; samples right at a crossing are too close to call.
    crossings.clear();
    for (std::size_t k = 0, n = Outline.size(); k < n; ++k) {
      const Point2 &a = Outline[k], &b = Outline[(k + 1) % n];
      if ((a.Y > y) != (b.Y > y)) crossings.push_back(a.X + (y - a.Y) * (b.X - a.X) / (b.Y - a.Y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (double x = -8.6; x <= 10.0; x += 0.0141) {
      const auto after = std::lower_bound(crossings.begin(), crossings.end(), x);
      if ((after != crossings.end() && *after - x < 2e-3) || (after != crossings.begin() && x - after[-1] < 2e-3))
        continue;
      ++samples;
      const bool inside = (after - crossings.begin()) % 2 == 1;
      const bool onTerrain = Surface.HeightAt(x, y, 0).has_value();
      if (inside && !onTerrain) ++holes;
      if (!inside && onTerrain) ++spills;
    }
  }
  EXPECT_GT(samples, 1000000u);
  EXPECT_EQ(holes, 0u) << "points inside the outline without terrain";
  EXPECT_EQ(spills, 0u) << "terrain outside the outline";
}

TEST_F(Sources, TerrainTrianglesTileTheOutlineWithoutOverlap) {
  // Covering everything inside (above) with exactly the outline's area leaves no room for overlaps.
  double outline = 0, terrain = 0;
  std::size_t flipped = 0;
  for (std::size_t k = 0, n = Outline.size(); k < n; ++k) {
    const Point2 &a = Outline[k], &b = Outline[(k + 1) % n];
    outline += (a.X * b.Y - b.X * a.Y) / 2;
  }
  const std::vector<blob::Vec3> corners = BuiltScene().StoredPositions();
  for (std::size_t k = 0; k + 2 < corners.size(); k += 3) {
    const blob::Vec3 &a = corners[k], &b = corners[k + 1], &c = corners[k + 2];
    const double twice = (double(b.X) - a.X) * (double(c.Y) - a.Y) - (double(c.X) - a.X) * (double(b.Y) - a.Y);
    if (!(twice > 0)) ++flipped;
    terrain += twice / 2;
  }
  EXPECT_EQ(flipped, 0u) << "terrain triangles clockwise or flat seen from above";
  EXPECT_NEAR(terrain, std::fabs(outline), 1e-5 * std::fabs(outline));
}

TEST_F(Sources, TerrainMeetsTheGridAtItsNodes) {
  // The fill changes only the tile's nodes; everywhere else this is the extract itself.
  scenebuild::ReliefGrid grid = scenebuild::ReliefGrid::Read(SceneDataDir() / "etopo5.xyz");
  scenebuild::RepairDefects(grid);
  std::size_t nodes = 0;
  double worst = 0;
  for (int j = 0; j < grid.Rows(); ++j)
    for (int i = 0; i < grid.Columns(); ++i) {
      const Point2 p = scenebuild::Project({grid.NodeLon(i), grid.NodeLat(j)});
      if (!Inside(p) || DistanceToOutline(p) < 1e-3) continue;
      const std::optional<double> z = Surface.HeightAt(p.X, p.Y);
      ASSERT_TRUE(z.has_value()) << "node " << i << ", " << j << " has no terrain";
      // The land is never drawn below sea level, where the coarse grid's sea leaks onto the coast.
      const double expected = scenebuild::HeightToZ(std::max(0.0, grid.Height(i, j)));
      worst = std::max(worst, std::fabs(*z - expected));
      ++nodes;
    }
  EXPECT_GT(nodes, 1500u);
  EXPECT_LT(worst, scenebuild::HeightToZ(1.0)) << "worst difference, in model units";
}

TEST_F(Sources, HighestPointIsInRilaOrPirin) {
  blob::Vec3 top{0, 0, -1};
  for (const blob::Vec3& v : BuiltScene().StoredPositions())
    if (v.Z > top.Z) top = v;
  const scenebuild::LonLat g = scenebuild::Unproject({top.X, top.Y});
  EXPECT_GE(g.Lon, 23.0);
  EXPECT_LE(g.Lon, 24.0);
  EXPECT_GE(g.Lat, 41.4);
  EXPECT_LE(g.Lat, 42.4);
}

}  // namespace
}  // namespace scenetest
