// SPDX-License-Identifier: MIT
// Terrain triangles as a surface to measure against: the height, at any x and y, of the
// triangle under that point.
#pragma once

#include <optional>
#include <vector>

#include "tools/blobwriter/BlobWriter.h"

namespace scenetest {

class TerrainSurface {
 public:
  // `corners`: three per triangle.
  explicit TerrainSurface(const std::vector<blob::Vec3>& corners);

  // Height at (x, y) of the plane of the triangle that holds the point; for a point just off
  // every triangle (float rounding at an edge), of the nearest triangle within `reach`.
  // Nothing when no triangle is that near.
  std::optional<double> HeightAt(double x, double y, double reach = 2e-6) const;

 private:
  struct Triangle {
    double X[3], Y[3], Z[3];
  };
  std::vector<Triangle> FTriangles;
  double FMinX = 0, FMinY = 0, FBucket = 0.05;
  int FColumns = 0, FRows = 0;
  std::vector<std::vector<std::size_t>> FBuckets;
};

}  // namespace scenetest
