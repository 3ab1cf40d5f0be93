// SPDX-License-Identifier: MIT
// Draping, measured against the terrain as drawn (0.0001 below the stored surface), at every
// vertex and the middle of every edge and triangle. Water stands above the surface by at least
// the depth margin at its farthest view, and no higher than moves it by a pixel where the view is
// judged (tools/scenebuild/ViewRange.h). River lines are one pixel wide and stand higher, as far
// as the ground rises within their width at any angle of view.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "tests/data/BuiltBlob.h"
#include "tests/data/DrawnScene.h"
#include "tests/data/TerrainSurface.h"
#include "tools/scenebuild/Drape.h"
#include "tools/scenebuild/LineLift.h"
#include "tools/scenebuild/ViewRange.h"

namespace scenetest {
namespace {

constexpr double kLowering = scenebuild::kTerrainLowering;
// Float rounding of a stored z, and of the middle of two.
constexpr double kRounding = 1e-6;

// In double, since a midpoint need not be a float itself.
struct Point {
  double X, Y, Z;
};

Point Middle(const std::vector<blob::Vec3>& points) {
  Point m{0, 0, 0};
  for (const blob::Vec3& p : points) m.X += p.X, m.Y += p.Y, m.Z += p.Z;
  const double n = static_cast<double>(points.size());
  return {m.X / n, m.Y / n, m.Z / n};
}

// How far a stored point stands above the stored surface.
double LiftAbove(const TerrainSurface& drawn, const blob::Vec3& p) {
  return p.Z - kLowering - *drawn.HeightAt(p.X, p.Y);
}

// Against the bounds: below 0 under the least, above 0 over the most.
struct Heights {
  double ShortOfLeast = 0, OverMost = 0;
  std::size_t Points = 0, OffTerrain = 0;
};

// Measures a point given in double, since a midpoint need not be a float itself; z as drawn.
// `most`: the highest cap of the corners it lies between, since each corner keeps under its own.
void Measure(const TerrainSurface& surface, double x, double y, double z, double most, Heights& out) {
  ++out.Points;
  const std::optional<double> ground = surface.HeightAt(x, y);
  if (!ground) {
    ++out.OffTerrain;
    return;
  }
  const double lift = z - *ground, stored = *ground + kLowering;
  // On flat ground, the least margin of all; steeper ground needs more.
  const double least = scenebuild::DepthMarginLift(x, y, stored, 0, scenebuild::kDepthMarginSteps);
  out.ShortOfLeast = std::min(out.ShortOfLeast, lift - (least - kRounding));
  out.OverMost = std::max(out.OverMost, lift - (most + kRounding));
}

// The highest cap among corners.
double HighestCap(const TerrainSurface& drawn, const std::vector<blob::Vec3>& corners) {
  double most = 0;
  for (const blob::Vec3& c : corners) most = std::max(most, scenebuild::LiftCap(c.X, c.Y, c.Z - LiftAbove(drawn, c)));
  return most;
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
      std::vector<std::vector<blob::Vec3>> corners{{v[k], v[k + 1], v[k + 2]}};
      for (std::size_t e = 0; e < 3; ++e) {
        corners.push_back({v[k + e]});
        corners.push_back({v[k + e], v[k + (e + 1) % 3]});
      }
      for (const std::vector<blob::Vec3>& c : corners) {
        const Point p = Middle(c);
        Measure(surface, p.X, p.Y, p.Z - kLowering, HighestCap(surface, c), fills);
      }
    }
  }
  std::size_t linePoints = 0;
  for (const DrawnPart& part : BuiltScene().Layers.at(0).Parts) {
    if (part.Primitive != GL_LINE_STRIP) continue;
    const std::vector<blob::Vec3>& v = part.Vertices;
    for (std::size_t k = 0; k < v.size(); ++k) {
      Measure(surface, v[k].X, v[k].Y, v[k].Z - kLowering, HighestCap(surface, {v[k]}), lines);
      if (k == 0) continue;
      const Point m = Middle({v[k - 1], v[k]});
      Measure(surface, m.X, m.Y, m.Z - kLowering, HighestCap(surface, {v[k - 1], v[k]}), lines);
      linePoints += 2;
    }
  }
  EXPECT_GT(linePoints, 2000u);
  EXPECT_GT(triangles, 300u);

  struct Band {
    const char* What;
    const Heights& Measured;
  };
  for (const Band& band : {Band{"lake", fills}, Band{"river", lines}}) {
    const Heights& h = band.Measured;
    EXPECT_EQ(h.OffTerrain, 0u) << band.What << ": of " << h.Points << " points";
    EXPECT_GE(h.ShortOfLeast, 0.0) << "a " << band.What << " point stands within the depth rounding of the terrain";
    EXPECT_LE(h.OverMost, 0.0) << "a " << band.What << " point stands so high that it shows where judged";
  }
}

// Every line point stands in front of the ground as drawn within its reach, seen from any angle:
// from above, over the ground within kSlopeReachPixels of its pixel around it; from a tilt of 45
// degrees and along the ground, where its fragments kTiltReachPixels below it on the screen lie
// that much lower and towards the eye. Only points at their cap may fall short: where the ground
// rises more within a pixel than a lift may show (the far side of the start distance at the
// steepest tilt, and the steepest flanks of the Struma and Mesta valleys).
TEST(Draping, RiverLinesStayAboveTheGroundAcrossTheirWidth) {
  const TerrainSurface surface(BuiltScene().Drawn);
  constexpr int kDirections = 8;
  // Each vertex and the middle of each segment, and whether a cap holds it down: a vertex's own
  // (the lowest of it and its neighbours'), or for a middle either end's.
  struct Held {
    Point At;
    bool Capped;
  };
  std::vector<Held> held;
  for (const DrawnPart& part : BuiltScene().Layers.at(0).Parts) {
    if (part.Primitive != GL_LINE_STRIP) continue;
    const std::vector<blob::Vec3>& v = part.Vertices;
    std::vector<double> own;
    for (const blob::Vec3& p : v) own.push_back(scenebuild::LiftCap(p.X, p.Y, p.Z - LiftAbove(surface, p)));
    std::vector<bool> capped;
    for (std::size_t k = 0; k < v.size(); ++k) {
      const double cap = std::min({own[k], own[k > 0 ? k - 1 : k], own[k + 1 < v.size() ? k + 1 : k]});
      capped.push_back(LiftAbove(surface, v[k]) >= cap - 2 * kRounding);
    }
    for (std::size_t k = 0; k < v.size(); ++k) {
      held.push_back({{v[k].X, v[k].Y, v[k].Z}, capped[k]});
      if (k > 0) held.push_back({Middle({v[k - 1], v[k]}), capped[k - 1] || capped[k]});
    }
  }
  std::size_t points = 0, atTheCap = 0, shortOfIt = 0;
  double worst = 0;
  for (const auto& [p, capped] : held) {
    const std::optional<double> here = surface.HeightAt(p.X, p.Y);
    ASSERT_TRUE(here.has_value());
    ++points;
    if (capped) {
      ++atTheCap;
      continue;
    }
    const double pixel = scenebuild::LinePixel(p.X, p.Y);
    struct Offset {
      double Reach, Down;  // across the ground and down, in pixels
    };
    const double r = scenebuild::kTiltReachPixels, s = scenebuild::kSlopeReachPixels;
    for (const Offset& o :
         {Offset{0.5 * s, 0}, Offset{s, 0}, Offset{r * std::sqrt(0.5), r * std::sqrt(0.5)}, Offset{0, r}})
      for (int d = 0; d < kDirections; ++d) {
        const double angle = 2 * std::numbers::pi * d / kDirections;
        const std::optional<double> aside =
            surface.HeightAt(p.X + o.Reach * pixel * std::cos(angle), p.Y + o.Reach * pixel * std::sin(angle));
        if (!aside) continue;  // beyond the country's edge
        // Over the stored surface there, so at least the lowering in front of the terrain as drawn.
        const double margin = p.Z - o.Down * pixel - (*aside + kLowering);
        if (margin < 0) {
          ++shortOfIt;
          worst = std::min(worst, margin);
        }
      }
  }
  EXPECT_EQ(shortOfIt, 0u) << "line points below the ground within their width, by up to " << -worst << " (" << atTheCap
                           << " of " << points << " at their cap)";
}

}  // namespace
}  // namespace scenetest
