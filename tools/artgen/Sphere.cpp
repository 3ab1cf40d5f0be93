// SPDX-License-Identifier: MIT
#include "tools/artgen/Sphere.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {
namespace {

// Lays flat designs onto a sphere: the constructor builds a tangent frame at the given longitude
// and latitude, and each design point is set on that plane, pulled onto the unit sphere by
// normalising, and projected to the screen. Outlines are first cut into short steps, since only
// points are mapped and the lines between them stay straight.
constexpr double BendStep = 0.5;  // pixels between the points of a bent edge

// The closed polygon with extra points on its long edges.
Polygon Densified(const Polygon& polygon, double maxStep) {
  Polygon out;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point a = polygon[i];
    const Point b = polygon[(i + 1) % polygon.size()];
    // An edge 1.2 pixels long gets ceil(2.4) = 3 steps; its end is left to the next edge, which
    // starts there.
    const int steps = std::max(1, static_cast<int>(std::ceil((b - a).Length() / maxStep)));
    for (int k = 0; k < steps; ++k) out.push_back(a + (b - a) * (static_cast<double>(k) / steps));
  }
  return out;
}

}  // namespace

Decal::Decal(const Sphere& sphere, double longitude, double latitude) : FSphere(sphere) {
  const double lon = longitude * std::numbers::pi / 180;
  const double lat = latitude * std::numbers::pi / 180;
  FOrigin = {std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)};
  FEast = {std::cos(lon), 0, -std::sin(lon)};
  FNorth = FOrigin.Cross(FEast);
}

Point Decal::operator()(const Point& design) const {
  const double scale = 1 / FSphere.Radius;
  // The design's y runs down and FNorth points up, hence the minus.
  const Vec3 onPlane = FOrigin + FEast * (design.X * scale) + FNorth * (-design.Y * scale);
  return FSphere.Project(onPlane.Normalised());
}

Polygon Decal::operator()(const Polygon& design) const {
  Polygon out;
  for (const Point& p : Densified(design, BendStep)) out.push_back((*this)(p));
  return out;
}

}  // namespace artgen
