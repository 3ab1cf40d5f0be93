// SPDX-License-Identifier: MIT
#include "tools/artgen/ArrowShape.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace artgen {
namespace {

// Builds the closed outline of an arrow around a centre line, which ArcSpine or LineSpine can
// supply. ArrowOutline walks that line by arc length through Spine, offsets each sample to both
// sides by half the local width, and joins the two sides into one polygon. This constant sets the
// sampling of both the shaft and ArcSpine; the head uses a third of it.
constexpr int SpineSteps = 48;

// The point and unit direction at arc length `s` along the spine.
struct SpinePoint {
  Point At;
  Point Direction;
};

// FLengths[i] is the distance along the line from the first point to point i, so it starts at 0
// and never decreases.
class Spine {
 public:
  explicit Spine(const Polygon& points) : FPoints(points) {
    if (points.size() < 2) throw std::invalid_argument("ArrowOutline: a spine needs two points");
    FLengths.push_back(0);
    for (std::size_t i = 1; i < points.size(); ++i)
      FLengths.push_back(FLengths.back() + (points[i] - points[i - 1]).Length());
  }
  double Length() const { return FLengths.back(); }

  // Finds the segment that contains `s` and interpolates in it. For points (0,0), (10,0), (10,5)
  // the lengths are 0, 10, 15, so s = 12 takes the second segment at t = 0.4 and gives (10,2). An
  // `s` exactly on a corner takes the direction of the segment ending there.
  SpinePoint At(double s) const {
    std::size_t i = 1;
    while (i + 1 < FPoints.size() && FLengths[i] < s) ++i;
    const Point a = FPoints[i - 1];
    const Point b = FPoints[i];
    const double span = FLengths[i] - FLengths[i - 1];
    const double t = span > 0 ? (s - FLengths[i - 1]) / span : 0;
    return {a + (b - a) * t, (b - a) * (1 / (b - a).Length())};
  }

 private:
  Polygon FPoints;
  std::vector<double> FLengths;
};

// Turns the direction a quarter: (1,0) gives (0,-1). A negative half width gives the opposite
// side.
Point Left(const SpinePoint& p, double halfWidth) { return p.At + Point{p.Direction.Y, -p.Direction.X} * halfWidth; }

}  // namespace

Polygon ArrowOutline(const Polygon& spinePoints, const ArrowStyle& style) {
  const Spine spine(spinePoints);
  const double neck = spine.Length() - style.HeadLength;
  if (neck <= 0) throw std::invalid_argument("ArrowOutline: head longer than the arrow");
  Polygon left;
  Polygon right;
  for (int i = 0; i <= SpineSteps; ++i) {
    const double t = static_cast<double>(i) / SpineSteps;
    const SpinePoint p = spine.At(neck * t);
    // The width changes linearly along the shaft: from tail 4 to neck 8, the half width midway is
    // 3.
    const double half = (style.TailWidth + (style.NeckWidth - style.TailWidth) * t) / 2;
    left.push_back(Left(p, half));
    right.push_back(Left(p, -half));
  }
  // The head: barbs out to the full width, then both sides run in along the spine to the tip.
  const int headSteps = SpineSteps / 3;
  for (int i = 0; i <= headSteps; ++i) {
    const double t = static_cast<double>(i) / headSteps;
    const SpinePoint p = spine.At(neck + style.HeadLength * t);
    // The first step repeats the neck's position at the head's width, which makes the barbs; at t
    // = 1 the half width is 0 and both sides meet.
    const double half = style.HeadWidth / 2 * (1 - t);
    left.push_back(Left(p, half));
    right.push_back(Left(p, -half));
  }
  Polygon outline(left.begin(), left.end() - 1);  // the tip once
  // The right side is added backwards, so the outline runs up one side, round the tip and back to
  // the tail: 65 + 66 = 131 points.
  outline.insert(outline.end(), right.rbegin(), right.rend());
  return outline;
}

// Angles are in degrees, and `to` may be less than `from` to run the other way. From 0 to 90, step
// 24 lies at 45.
Polygon ArcSpine(Point centre, double radiusX, double radiusY, double from, double to) {
  Polygon spine;
  for (int i = 0; i <= SpineSteps; ++i) {
    const double a = (from + (to - from) * i / SpineSteps) * std::numbers::pi / 180;
    spine.push_back(centre + Point{radiusX * std::cos(a), radiusY * std::sin(a)});
  }
  return spine;
}

Polygon LineSpine(Point from, Point to) { return {from, to}; }

}  // namespace artgen
