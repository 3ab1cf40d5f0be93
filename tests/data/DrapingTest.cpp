// SPDX-License-Identifier: MIT
// Draping, measured against the terrain as drawn (0.0001 below the stored surface). Lakes lie on
// the surface: every vertex and the middle of every edge and triangle at most 1e-5 above the
// stored one, so 0.0001 to 0.00011 over what they cover. River lines are one pixel wide and
// stand higher, as far as the ground rises within their width, but never more than 0.02 (3 % of
// the relief) above it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "tests/data/BuiltBlob.h"
#include "tests/data/DrawnScene.h"
#include "tests/data/TerrainSurface.h"

namespace scenetest {
namespace {

constexpr double kLowering = 0.0001;
// The most a river line may stand above the terrain, and float rounding on top of it.
constexpr double kMostAbove = 0.02 + 1e-6;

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

// In double, since a midpoint need not be a float itself.
struct Point {
  double X, Y, Z;
};

Point Middle(std::initializer_list<blob::Vec3> points) {
  Point m{0, 0, 0};
  for (const blob::Vec3& p : points) m.X += p.X, m.Y += p.Y, m.Z += p.Z;
  const double n = static_cast<double>(points.size());
  return {m.X / n, m.Y / n, m.Z / n};
}

// Each line vertex and the middle of each line segment.
std::vector<Point> LinePoints() {
  std::vector<Point> out;
  for (const DrawnPart& part : BuiltScene().Layers.at(0).Parts) {
    if (part.Primitive != GL_LINE_STRIP) continue;
    const std::vector<blob::Vec3>& v = part.Vertices;
    for (std::size_t k = 0; k < v.size(); ++k) {
      out.push_back({v[k].X, v[k].Y, v[k].Z});
      if (k > 0) out.push_back(Middle({v[k - 1], v[k]}));
    }
  }
  return out;
}

TEST(Draping, OverlaysLieOnOrJustAboveTheTerrainAsDrawn) {
  const TerrainSurface surface(BuiltScene().Drawn);
  Heights lines, fills;
  std::size_t triangles = 0;
  for (const DrawnPart& part : BuiltScene().Layers.at(0).Parts) {
    const std::vector<blob::Vec3>& v = part.Vertices;
    ASSERT_TRUE(part.Primitive == GL_LINE_STRIP || part.Primitive == GL_TRIANGLES);
    if (part.Primitive != GL_TRIANGLES) continue;
    for (std::size_t k = 0; k + 2 < v.size(); k += 3, ++triangles) {
      std::vector<Point> points{Middle({v[k], v[k + 1], v[k + 2]})};
      for (std::size_t e = 0; e < 3; ++e) {
        points.push_back(Middle({v[k + e]}));
        points.push_back(Middle({v[k + e], v[k + (e + 1) % 3]}));
      }
      for (const Point& p : points) Measure(surface, p.X, p.Y, p.Z - kLowering, fills);
    }
  }
  const std::vector<Point> linePoints = LinePoints();
  for (const Point& p : linePoints) Measure(surface, p.X, p.Y, p.Z - kLowering, lines);
  EXPECT_GT(linePoints.size(), 2000u);
  EXPECT_GT(triangles, 300u);

  struct Band {
    const char* What;
    const Heights& Measured;
    double Highest;
  };
  for (const Band& band : {Band{"lake", fills, 1e-5}, Band{"river", lines, kMostAbove}}) {
    const Heights& h = band.Measured;
    EXPECT_EQ(h.OffTerrain, 0u) << band.What << ": of " << h.Points << " points";
    EXPECT_GE(h.Lowest, 0.0) << "a " << band.What << " point lies below the terrain surface";
    EXPECT_LE(h.Highest, band.Highest) << "a " << band.What << " point floats above the terrain surface";
  }
}

// Every line point stands in front of the terrain as drawn everywhere within 0.75 pixels of the
// start view around it: a line's fragments lie that far beside it and take its depth. Only points
// lifted to the most allowed may fall short (the steepest flanks of the Struma and Mesta valleys).
TEST(Draping, RiverLinesStayAboveTheGroundAcrossTheirWidth) {
  const TerrainSurface surface(BuiltScene().Drawn);
  constexpr double kPixel = 2 * 12 * 0.57735026919 / 282;  // start view: 282 rows span 2 * 12 * tan 30
  constexpr int kDirections = 8;
  std::size_t points = 0, atTheCap = 0, shortOfIt = 0;
  double worst = 0;
  for (const Point& p : LinePoints()) {
    const std::optional<double> here = surface.HeightAt(p.X, p.Y);
    ASSERT_TRUE(here.has_value());
    ++points;
    if (p.Z - kLowering - *here >= kMostAbove - 2e-6) {
      ++atTheCap;
      continue;
    }
    for (double reach : {0.375 * kPixel, 0.75 * kPixel})
      for (int d = 0; d < kDirections; ++d) {
        const double angle = 2 * std::numbers::pi * d / kDirections;
        const std::optional<double> aside =
            surface.HeightAt(p.X + reach * std::cos(angle), p.Y + reach * std::sin(angle));
        if (!aside) continue;  // beyond the country's edge
        // Over the stored surface there, so at least the lowering in front of the terrain as drawn.
        const double margin = p.Z - (*aside + kLowering);
        if (margin < 0) {
          ++shortOfIt;
          worst = std::min(worst, margin);
        }
      }
  }
  EXPECT_EQ(shortOfIt, 0u) << "line points below the ground within their width, by up to " << -worst;
  EXPECT_LT(atTheCap, points / 4) << "most line points stand only as high as their ground needs";
}

}  // namespace
}  // namespace scenetest
