// SPDX-License-Identifier: MIT
// The lift of river lines on a small terrain of our own: a flat plain in the west that climbs a
// steep even ramp in the east, and a river running from the plain up the ramp; and the spreading
// of a strip's lift along it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "tests/data/TerrainSurface.h"
#include "tools/scenebuild/Drape.h"
#include "tools/scenebuild/LineLift.h"
#include "tools/scenebuild/RiverLines.h"

namespace scenebuild {
namespace {

constexpr double kRampStartLon = 25.3;
// Up the ramp, eastwards: a slope of 1.6, so steep that a line up it needs more than may show.
constexpr double kMetresPerDegree = 16000;

// 16 x 16 nodes, a tenth of a degree apart, around the model's origin.
std::string RampGrid() {
  std::string text;
  for (int r = 0; r < 16; ++r)
    for (int c = 0; c < 16; ++c) {
      const double lon = 24.5 + 0.1 * c, lat = 43.5 - 0.1 * r;
      text += std::to_string(lon) + " " + std::to_string(lat) + " " +
              std::to_string(100 + kMetresPerDegree * std::max(0.0, lon - kRampStartLon)) + "\n";
    }
  return text;
}

class RampTerrain : public ::testing::Test {
 protected:
  RampTerrain()
      : Grid(ReliefGrid::Parse(RampGrid(), "ramp")),
        Relief(Grid),
        Mesh(Relief, {Project({24.9, 42.4}), Project({25.7, 42.4}), Project({25.7, 43.0}), Project({24.9, 43.0})}),
        Surface(Corners()) {}

  std::vector<blob::Vec3> Corners() const {
    std::vector<blob::Vec3> out;
    for (const TerrainTriangle& t : Mesh.Triangles())
      for (const blob::TerrainVertex& v : t) out.push_back(v.Position);
    return out;
  }
  double LiftOf(const blob::Vec3& v) const { return v.Z - *Surface.HeightAt(v.X, v.Y); }

  ReliefGrid Grid;
  BicubicSurface Relief;
  TerrainMesh Mesh;
  scenetest::TerrainSurface Surface;
};

TEST_F(RampTerrain, SteepestSlopeNearASegmentIsThatOfTheGroundWithinReach) {
  const double ramp = HeightToZ(kMetresPerDegree) / UnitsPerDegreeLon();
  const Point2 plainA = Project({25.0, 42.6}), plainB = Project({25.05, 42.65});
  const Point2 rampA = Project({25.5, 42.6}), rampB = Project({25.55, 42.65});
  const double reach = kSlopeReachPixels * LinePixel(0, 0);
  EXPECT_LT(SteepestSlopeNear(Mesh, plainA, plainB, reach), 0.01 * ramp);
  EXPECT_NEAR(SteepestSlopeNear(Mesh, rampA, rampB, reach), ramp, 0.05 * ramp);
  // A segment on the plain but within reach of the ramp sees the ramp.
  const Point2 foot = Project({kRampStartLon + 0.01, 42.6});
  const Point2 beside{foot.X - 0.5 * reach, foot.Y}, further{foot.X - 0.5 * reach, foot.Y + 0.1};
  EXPECT_GT(SteepestSlopeNear(Mesh, beside, further, reach), 0.5 * ramp);
}

TEST_F(RampTerrain, BothEndsOfEverySegmentStandAsHighAsTheSegmentNeedsAndNoHigherThanTheCap) {
  const std::vector<RiverPiece> pieces = DrapeRiver(Mesh, {{25.0, 42.7}, {25.25, 42.72}, {25.6, 42.75}});
  ASSERT_EQ(pieces.size(), 1u);
  const std::vector<blob::Vec3>& v = pieces[0].Vertices;
  ASSERT_GT(v.size(), 20u);
  // A vertex's cap: the lowest LiftCap of it and its neighbours.
  auto own = [&](std::size_t k) { return LiftCap(v[k].X, v[k].Y, *Surface.HeightAt(v[k].X, v[k].Y)); };
  auto cap = [&](std::size_t k) {
    return std::min({own(k), own(k > 0 ? k - 1 : k), own(k + 1 < v.size() ? k + 1 : k)});
  };
  for (std::size_t k = 1; k < v.size(); ++k) {
    const LineNeed need = LineLift(Mesh, {v[k - 1].X, v[k - 1].Y}, {v[k].X, v[k].Y});
    EXPECT_GT(need.Lift, need.Margin);
    for (std::size_t end : {k - 1, k}) {
      EXPECT_GE(LiftOf(v[end]), std::min(need.Lift, cap(end)) - 1e-7) << "segment " << k;
      EXPECT_GE(LiftOf(v[end]), need.Margin) << "segment " << k;
    }
  }
  for (std::size_t k = 0; k < v.size(); ++k) EXPECT_LE(LiftOf(v[k]), cap(k) + 1e-6);
  // Below the cap on the plain, at it up the ramp.
  EXPECT_LT(LiftOf(v.front()), 0.8 * cap(0));
  EXPECT_NEAR(LiftOf(v.back()), cap(v.size() - 1), 1e-6);
}

// Where a line may stand no higher: the cap holds a need down, the depth margin holds a point up.
TEST(LiftAlong, StaysUnderTheCapButKeepsTheDepthMargin) {
  auto cap = [](double x) { return LiftCap(x, 0, 0.3); };
  ASSERT_GT(cap(0), 0.01);
  ASSERT_LT(cap(0), 0.1);
  const std::vector<blob::Vec3> out =
      LiftAlong({{{0, 0}, 0.3, 1.0, 0}, {{0.01, 0}, 0.3, 0, 0}, {{5, 0}, 0.3, 0, 0.004}});
  ASSERT_EQ(out.size(), 3u);
  // Each point's cap is the lowest of it and its neighbours'.
  const double first = std::min(cap(0), cap(0.01)), second = std::min({cap(0), cap(0.01), cap(5)});
  EXPECT_NEAR(out[0].Z, 0.3 + first, 1e-6);
  // Spread from its neighbour's capped lift, not from its need.
  EXPECT_NEAR(out[1].Z, 0.3 + std::min(first - kLineLiftGradient * 0.01, second), 1e-6);
  EXPECT_NEAR(out[2].Z, 0.3 + 0.004, 1e-6);  // beyond the spread: its margin
}

// LiftAlong on points along x, each needing a lift over a surface at 0.3.
struct Spread {
  const char* Name;
  double Spacing;
  std::vector<double> Needs, Lifts;
};
void PrintTo(const Spread& c, std::ostream* out) { *out << c.Name; }

class LiftAlongStrip : public ::testing::TestWithParam<Spread> {};

TEST_P(LiftAlongStrip, RaisesNeighboursOfAHighNeedByNoMoreThanTheGradientAllows) {
  const Spread& c = GetParam();
  std::vector<LiftedPoint> points;
  for (std::size_t k = 0; k < c.Needs.size(); ++k)
    points.push_back({{static_cast<double>(k) * c.Spacing, 0}, 0.3, c.Needs[k], 0});
  const std::vector<blob::Vec3> out = LiftAlong(points);
  ASSERT_EQ(out.size(), c.Lifts.size());
  for (std::size_t k = 0; k < out.size(); ++k) {
    EXPECT_EQ(out[k].X, static_cast<float>(points[k].Position.X));
    EXPECT_GE(out[k].Z, 0.3 + c.Lifts[k]) << k;  // rounded up to float
    EXPECT_NEAR(out[k].Z, 0.3 + c.Lifts[k], 1e-7) << k;
  }
}

constexpr double G = kLineLiftGradient;
INSTANTIATE_TEST_SUITE_P(
    Cases, LiftAlongStrip,
    ::testing::Values(Spread{"Even", 0.1, {0.004, 0.004, 0.004}, {0.004, 0.004, 0.004}},
                      Spread{"PeakSpreadsBothWays",
                             0.1,
                             {0.004, 0.004, 0.02, 0.004},
                             {0.02 - 0.2 * G, 0.02 - 0.1 * G, 0.02, 0.02 - 0.1 * G}},
                      Spread{"PeakTooFarToMatter", 2.0, {0.004, 0.02, 0.004}, {0.004, 0.02, 0.004}},
                      Spread{"TwoPeaksTheHigherWins", 0.25, {0.012, 0.004, 0.02}, {0.012, 0.02 - 0.25 * G, 0.02}},
                      Spread{"TwoPoints", 0.01, {0.02, 0.004}, {0.02, 0.02 - 0.01 * G}}),
    [](const ::testing::TestParamInfo<Spread>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace scenebuild
