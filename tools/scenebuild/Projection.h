// SPDX-License-Identifier: MIT
// The map's model frame: x east, y north, z up, in model units.
//
// Plan: an equirectangular projection on a sphere of radius 6371 km with its standard parallel
// and origin at 25.28 E, 42.72 N, near the middle of Bulgaria; one model unit is 28.5 km, so
// the country spans about x -8.3 .. 9.6 and y -5.8 .. 5.8, and the start view (eye 12 units
// above the origin, 60 degrees, the panel's design aspect of 392 x 284) frames it whole.
// Height: z = 0 at sea level, with an eightfold vertical exaggeration (one unit of z is
// 28.5 km / 8 = 3,562.5 m), so the highest summits of the grid come near z = 0.65.
#pragma once

#include "tools/scenebuild/Segments.h"

namespace scenebuild {

struct Point2 {
  double X = 0, Y = 0;
};

inline constexpr double kOriginLon = 25.28;
inline constexpr double kOriginLat = 42.72;
inline constexpr double kEarthRadiusKm = 6371.0;
inline constexpr double kKmPerUnit = 28.5;
inline constexpr double kVerticalExaggeration = 8.0;

// Model x and y of a geographic point (degrees).
Point2 Project(const LonLat& p);
// The geographic point of model x and y.
LonLat Unproject(const Point2& p);
// Model units per degree of longitude and of latitude (constant in this projection).
double UnitsPerDegreeLon();
double UnitsPerDegreeLat();
// Model z of a height in metres, and back.
double HeightToZ(double metres);
double ZToHeight(double z);

}  // namespace scenebuild
