// SPDX-License-Identifier: MIT
#include "tools/scenebuild/Projection.h"

#include <cmath>
#include <numbers>

namespace scenebuild {

namespace {
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
}

// One degree is 6371 * pi / 180, about 111.19 km, which over 28.5 km gives about 3.90 units.
double UnitsPerDegreeLat() { return kEarthRadiusKm * kRadiansPerDegree / kKmPerUnit; }

// Meridians converge, so the cosine at the origin's latitude shrinks this to about 2.87 units, and
// the one value serves the whole map.
double UnitsPerDegreeLon() { return UnitsPerDegreeLat() * std::cos(kOriginLat * kRadiansPerDegree); }

Point2 Project(const LonLat& p) {
  return {(p.Lon - kOriginLon) * UnitsPerDegreeLon(), (p.Lat - kOriginLat) * UnitsPerDegreeLat()};
}

LonLat Unproject(const Point2& p) {
  return {kOriginLon + p.X / UnitsPerDegreeLon(), kOriginLat + p.Y / UnitsPerDegreeLat()};
}

// 2,850 m is 2.85 km, times 8 and over 28.5 gives z = 0.8.
double HeightToZ(double metres) { return metres / 1000.0 * kVerticalExaggeration / kKmPerUnit; }

double ZToHeight(double z) { return z * kKmPerUnit / kVerticalExaggeration * 1000.0; }

}  // namespace scenebuild
