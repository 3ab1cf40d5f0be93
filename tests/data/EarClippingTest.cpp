// SPDX-License-Identifier: MIT
// Triangulating clipped pieces: the triangles cover the polygon exactly, once, counter-clockwise.
#include <gtest/gtest.h>

#include "tools/scenebuild/EarClipping.h"

#include <algorithm>
#include <cmath>

namespace scenebuild {
namespace {

using ClipperLib::IntPoint;
using ClipperLib::Path;

// Triangles is the exact count expected: a simple polygon of n distinct corners gives n - 2, so
// the L of six corners gives 4.
struct PolygonCase {
  const char* Name;
  Path Polygon;
  std::size_t Triangles;
};

// Positive when a, b, c run counter-clockwise, 0 when they lie on one line: (0, 0), (30, 0), (30,
// 30) gives 900. The products are taken in double, so large lattice coordinates cannot overflow
// there.
double TwiceArea(const IntPoint& a, const IntPoint& b, const IntPoint& c) {
  return double(b.X - a.X) * double(c.Y - a.Y) - double(b.Y - a.Y) * double(c.X - a.X);
}

class EarClipping : public ::testing::TestWithParam<PolygonCase> {};

TEST_P(EarClipping, CoversThePolygonOnce) {
  const Path& polygon = GetParam().Polygon;
  const std::vector<LatticeTriangle> triangles = TriangulatePolygon(polygon);
  EXPECT_EQ(triangles.size(), GetParam().Triangles);
  double covered = 0;
  for (const LatticeTriangle& t : triangles) {
    const double twice = TwiceArea(t[0], t[1], t[2]);
    EXPECT_GT(twice, 0) << "a triangle is clockwise or flat";
    covered += twice / 2;
    for (const IntPoint& p : t)
      EXPECT_NE(std::find(polygon.begin(), polygon.end(), p), polygon.end()) << "a corner is not a polygon vertex";
    // Inside the polygon: its centroid, nudged to lattice thirds, must be.
    const IntPoint centroid{(t[0].X + t[1].X + t[2].X) / 3, (t[0].Y + t[1].Y + t[2].Y) / 3};
    // PointInPolygon gives 0 outside, 1 inside and -1 on the boundary, so a centroid rounded onto
    // an edge still passes.
    EXPECT_NE(ClipperLib::PointInPolygon(centroid, polygon), 0) << "a triangle lies outside the polygon";
  }
  // Equal area and every triangle inside: no gap and no overlap.
  EXPECT_DOUBLE_EQ(covered, std::fabs(ClipperLib::Area(polygon)));
}

// A corner in the middle of a straight edge still counts: five points give 3 triangles. Repeated
// points do not: six points with four distinct give 2. The clockwise square must come out
// counter-clockwise too, which is why the covered area is compared with the absolute value of
// Area.
INSTANTIATE_TEST_SUITE_P(
    Cases, EarClipping,
    ::testing::Values(PolygonCase{"Square", {{0, 0}, {30, 0}, {30, 30}, {0, 30}}, 2},
                      PolygonCase{"ClockwiseSquare", {{0, 0}, {0, 30}, {30, 30}, {30, 0}}, 2},
                      PolygonCase{"LShape", {{0, 0}, {60, 0}, {60, 30}, {30, 30}, {30, 60}, {0, 60}}, 4},
                      PolygonCase{"Comb", {{0, 0}, {90, 0}, {90, 90}, {60, 30}, {45, 90}, {30, 30}, {0, 90}}, 5},
                      PolygonCase{"PointOnAnEdgeKept", {{0, 0}, {30, 0}, {60, 0}, {60, 30}, {0, 30}}, 3},
                      PolygonCase{"RepeatedPointsIgnored", {{0, 0}, {30, 0}, {30, 0}, {30, 30}, {0, 30}, {0, 0}}, 2},
                      PolygonCase{"FlatGivesNothing", {{0, 0}, {30, 0}, {60, 0}}, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace scenebuild
