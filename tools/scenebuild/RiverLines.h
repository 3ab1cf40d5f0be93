// SPDX-License-Identifier: MIT
// Rivers as line strips on the terrain: each polyline split wherever it crosses a terrain
// triangle's edge, so that every segment lies over one triangle, above its plane by the lift
// that LineLift.h gives, and cut where it leaves the country.
#pragma once

#include <vector>

#include "tools/scenebuild/Segments.h"
#include "tools/scenebuild/TerrainMesh.h"

namespace scenebuild {

struct RiverPiece {
  std::vector<blob::Vec3> Vertices;  // at least two
  double LengthKm = 0;               // along the source polyline, on the sphere
};

// The stretches of `river` that lie on the terrain, in the river's order.
std::vector<RiverPiece> DrapeRiver(const TerrainMesh& mesh, const std::vector<LonLat>& river);

// Great-circle distance in km between two points on a sphere of radius kEarthRadiusKm.
double DistanceKm(const LonLat& a, const LonLat& b);

}  // namespace scenebuild
