// SPDX-License-Identifier: MIT
#include "tools/scenebuild/RiverLines.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "tools/scenebuild/Drape.h"
#include "tools/scenebuild/LineLift.h"
#include "tools/scenebuild/Projection.h"

namespace scenebuild {

namespace {

// Parameter gaps below this are rounding, not a stretch of river.
constexpr double kTinyT = 1e-12;

struct Span {
  std::size_t Segment;
  double From, To;      // parameters along the segment
  std::uint32_t Owner;  // the terrain triangle that holds it
  LineNeed Need;        // how far above the owner's plane both its ends must be
};

double Cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// The parameter range [from, to] of a + t (b - a), 0 <= t <= 1, inside the triangle.
std::optional<std::pair<double, double>> Inside(const Point2& a, const Point2& b, const TerrainTriangle& t) {
  double from = 0, to = 1;
  const double dx = b.X - a.X, dy = b.Y - a.Y;
  for (int e = 0; e < 3; ++e) {
    const blob::Vec3& p = t[e].Position;
    const blob::Vec3& q = t[(e + 1) % 3].Position;
    const double ex = double(q.X) - p.X, ey = double(q.Y) - p.Y;
    const double f0 = Cross(ex, ey, a.X - p.X, a.Y - p.Y);  // >= 0 on the inner side
    const double slope = Cross(ex, ey, dx, dy);
    if (slope == 0) {
      if (f0 < 0) return std::nullopt;
    } else if (slope > 0) {
      from = std::max(from, -f0 / slope);
    } else {
      to = std::min(to, -f0 / slope);
    }
  }
  if (to - from <= kTinyT) return std::nullopt;
  return std::make_pair(from, to);
}

// The stretches of one segment, each within one triangle, in order; gaps are off the terrain.
void SplitSegment(const TerrainMesh& mesh, std::size_t segment, const Point2& a, const Point2& b,
                  std::vector<Span>& out) {
  struct Hit {
    std::uint32_t Triangle;
    double From, To;
  };
  std::vector<Hit> hits;
  std::vector<double> cuts{0.0, 1.0};
  const Point2 lo{std::min(a.X, b.X), std::min(a.Y, b.Y)}, hi{std::max(a.X, b.X), std::max(a.Y, b.Y)};
  for (std::uint32_t k : mesh.TrianglesNear(lo, hi)) {
    if (auto range = Inside(a, b, mesh.Triangles()[k])) {
      hits.push_back({k, range->first, range->second});
      cuts.push_back(range->first);
      cuts.push_back(range->second);
    }
  }
  std::sort(cuts.begin(), cuts.end());
  // Cuts closer than rounding are one cut, and the segment's ends stay exactly 0 and 1, so that
  // consecutive stretches share their end parameters exactly.
  std::vector<double> merged{0.0};
  for (double t : cuts)
    if (t - merged.back() > kTinyT && 1.0 - t > kTinyT) merged.push_back(t);
  merged.push_back(1.0);
  for (std::size_t c = 0; c + 1 < merged.size(); ++c) {
    const double from = merged[c], to = merged[c + 1];
    const double middle = (from + to) / 2;
    for (const Hit& h : hits)
      if (h.From < middle && middle < h.To) {
        out.push_back({segment, from, to, h.Triangle, {}});
        break;
      }
  }
}

}  // namespace

double DistanceKm(const LonLat& a, const LonLat& b) {
  constexpr double r = std::numbers::pi / 180;
  const double s1 = std::sin((b.Lat - a.Lat) * r / 2), s2 = std::sin((b.Lon - a.Lon) * r / 2);
  const double h = s1 * s1 + std::cos(a.Lat * r) * std::cos(b.Lat * r) * s2 * s2;
  return 2 * kEarthRadiusKm * std::asin(std::min(1.0, std::sqrt(h)));
}

std::vector<RiverPiece> DrapeRiver(const TerrainMesh& mesh, const std::vector<LonLat>& river) {
  std::vector<Point2> points;
  for (const LonLat& g : river) points.push_back(Project(g));
  std::vector<Span> spans;
  for (std::size_t s = 0; s + 1 < points.size(); ++s) SplitSegment(mesh, s, points[s], points[s + 1], spans);

  auto at = [&](std::size_t segment, double t) {
    if (t == 0) return points[segment];
    if (t == 1) return points[segment + 1];
    const Point2 &a = points[segment], &b = points[segment + 1];
    return Point2{a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)};
  };
  for (Span& s : spans) s.Need = LineLift(mesh, at(s.Segment, s.From), at(s.Segment, s.To));
  const auto& triangles = mesh.Triangles();
  // A vertex where one stretch meets the next lies on both their triangles: take the higher, and
  // the larger lift, since the height is interpolated along each stretch from its two ends.
  auto vertex = [&](const Point2& p, std::initializer_list<const Span*> owners) {
    LiftedPoint v{{static_cast<float>(p.X), static_cast<float>(p.Y)}, -1e9, 0, 0};
    for (const Span* s : owners)
      if (s) {
        v.Surface = std::max(v.Surface, SurfaceZ(triangles[s->Owner], v.Position.X, v.Position.Y));
        v.Lift = std::max(v.Lift, s->Need.Lift);
        v.Margin = std::max(v.Margin, s->Need.Margin);
      }
    return v;
  };
  std::vector<LiftedPoint> current;
  auto append = [&](const LiftedPoint& v) {
    LiftedPoint& last = current.back();
    if (last.Position.X == v.Position.X && last.Position.Y == v.Position.Y) {
      last.Surface = std::max(last.Surface, v.Surface);
      last.Lift = std::max(last.Lift, v.Lift);
      last.Margin = std::max(last.Margin, v.Margin);
    } else {
      current.push_back(v);
    }
  };

  std::vector<RiverPiece> pieces;
  double lengthKm = 0;
  auto finish = [&]() {
    if (current.size() >= 2) pieces.push_back({LiftAlong(current), lengthKm});
    current.clear();
    lengthKm = 0;
  };
  for (std::size_t k = 0; k < spans.size(); ++k) {
    const Span& s = spans[k];
    const Span* previous = k > 0 ? &spans[k - 1] : nullptr;
    const bool continues = previous && ((previous->Segment == s.Segment && previous->To == s.From) ||
                                        (previous->Segment + 1 == s.Segment && previous->To == 1 && s.From == 0));
    if (!continues) {
      finish();
      current.push_back(vertex(at(s.Segment, s.From), {&s}));
    }
    const Span* next = k + 1 < spans.size() ? &spans[k + 1] : nullptr;
    const bool joined = next && ((next->Segment == s.Segment && next->From == s.To) ||
                                 (next->Segment == s.Segment + 1 && s.To == 1 && next->From == 0));
    append(vertex(at(s.Segment, s.To), {&s, joined ? next : nullptr}));
    lengthKm += (s.To - s.From) * DistanceKm(river[s.Segment], river[s.Segment + 1]);
  }
  finish();
  return pieces;
}

}  // namespace scenebuild
