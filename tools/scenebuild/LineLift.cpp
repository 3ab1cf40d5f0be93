// SPDX-License-Identifier: MIT
#include "tools/scenebuild/LineLift.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "tools/scenebuild/Drape.h"
#include "tools/scenebuild/TrianglePlane.h"
#include "tools/scenebuild/ViewRange.h"

namespace scenebuild {

namespace {

double Cross(const Point2& o, const Point2& a, const Point2& b) {
  return (a.X - o.X) * (b.Y - o.Y) - (a.Y - o.Y) * (b.X - o.X);
}

double PointSegmentDistance(const Point2& p, const Point2& a, const Point2& b) {
  const double dx = b.X - a.X, dy = b.Y - a.Y;
  const double length2 = dx * dx + dy * dy;
  const double t = length2 > 0 ? std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / length2, 0.0, 1.0) : 0.0;
  return std::hypot(p.X - (a.X + t * dx), p.Y - (a.Y + t * dy));
}

bool SegmentsCross(const Point2& a, const Point2& b, const Point2& c, const Point2& d) {
  const double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

bool InTriangle(const Point2& p, const Point2 (&t)[3]) {
  const double a = Cross(t[0], t[1], p), b = Cross(t[1], t[2], p), c = Cross(t[2], t[0], p);
  return (a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0);
}

// Distance in x, y between the segment a-b and the triangle (0 when they meet).
double SegmentTriangleDistance(const Point2& a, const Point2& b, const Point2 (&t)[3]) {
  if (InTriangle(a, t) || InTriangle(b, t)) return 0;
  double d = std::numeric_limits<double>::infinity();
  for (int e = 0; e < 3; ++e) {
    const Point2 &p = t[e], &q = t[(e + 1) % 3];
    if (SegmentsCross(a, b, p, q)) return 0;
    d = std::min({d, PointSegmentDistance(a, p, q), PointSegmentDistance(b, p, q), PointSegmentDistance(p, a, b)});
  }
  return d;
}

}  // namespace

double SteepestSlopeNear(const TerrainMesh& mesh, const Point2& a, const Point2& b, double reach) {
  const Point2 lo{std::min(a.X, b.X) - reach, std::min(a.Y, b.Y) - reach};
  const Point2 hi{std::max(a.X, b.X) + reach, std::max(a.Y, b.Y) + reach};
  double steepest = 0;
  for (std::uint32_t k : mesh.TrianglesNear(lo, hi)) {
    const TerrainTriangle& t = mesh.Triangles()[k];
    const Point2 corners[3] = {
        {t[0].Position.X, t[0].Position.Y}, {t[1].Position.X, t[1].Position.Y}, {t[2].Position.X, t[2].Position.Y}};
    if (SegmentTriangleDistance(a, b, corners) <= reach)
      steepest = std::max(steepest, PlaneSlope(t[0].Position, t[1].Position, t[2].Position));
  }
  return steepest;
}

double LinePixel(double x, double y) { return PixelSize(FarthestEyeDepth(x, y, 0, kStartDistance), kSmallPanel.Rows); }

double RiseWithinReach(double slope) { return RiseWithinReach(slope, kTiltReachPixels, kSlopeReachPixels); }

double RiseWithinReach(double slope, double tiltReach, double slopeReach) {
  // a sin t + b cos t peaks at t = atan(a / b), within 0 to 90 degrees, at hypot(a, b).
  return std::hypot(tiltReach, slopeReach * slope);
}

LineNeed LineLift(const TerrainMesh& mesh, const Point2& a, const Point2& b) {
  const double pixel = std::max(LinePixel(a.X, a.Y), LinePixel(b.X, b.Y));
  const double slope = SteepestSlopeNear(mesh, a, b, kSlopeReachPixels * pixel);
  const double margin = std::max(DepthMarginLift(a.X, a.Y, 0, slope, kDepthMarginSteps),
                                 DepthMarginLift(b.X, b.Y, 0, slope, kDepthMarginSteps));
  return {margin + pixel * (RiseWithinReach(slope) + kSlopeReachPixels * kLineLiftGradient), margin};
}

double LiftCap(double x, double y, double z) {
  const double pixelsPerLift = LiftPixelsWhereJudged(x, y, z);
  return pixelsPerLift > 0 ? kLiftShowsPixels / pixelsPerLift : std::numeric_limits<double>::infinity();
}

std::vector<blob::Vec3> LiftAlong(const std::vector<LiftedPoint>& points) {
  const std::size_t n = points.size();
  // A point's cap is also its neighbours': the line between them is interpolated from both ends,
  // and the cap drops where a judged view's edge cuts the segment.
  std::vector<double> own(n), cap(n), lift(n);
  for (std::size_t k = 0; k < n; ++k) own[k] = LiftCap(points[k].Position.X, points[k].Position.Y, points[k].Surface);
  for (std::size_t k = 0; k < n; ++k) {
    cap[k] = std::min({own[k], k > 0 ? own[k - 1] : own[k], k + 1 < n ? own[k + 1] : own[k]});
    // A need beyond the cap raises nothing: each point spreads only the lift it gets itself.
    lift[k] = std::min(points[k].Lift, cap[k]);
  }
  // Two sweeps give each point the largest of (need - gradient * distance) over the whole strip.
  auto step = [&](std::size_t from, std::size_t to) {
    const Point2 &a = points[from].Position, &b = points[to].Position;
    lift[to] = std::max(lift[to], lift[from] - kLineLiftGradient * std::hypot(b.X - a.X, b.Y - a.Y));
  };
  for (std::size_t k = 1; k < n; ++k) step(k - 1, k);
  for (std::size_t k = n - 1; k-- > 0;) step(k + 1, k);
  std::vector<blob::Vec3> out;
  out.reserve(n);
  for (std::size_t k = 0; k < n; ++k) {
    const LiftedPoint& p = points[k];
    out.push_back({static_cast<float>(p.Position.X), static_cast<float>(p.Position.Y),
                   DrapedZ(p.Surface, std::max(std::min(lift[k], cap[k]), p.Margin))});
  }
  return out;
}

}  // namespace scenebuild
