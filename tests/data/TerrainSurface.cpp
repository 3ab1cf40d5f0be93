// SPDX-License-Identifier: MIT
#include "tests/data/TerrainSurface.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace scenetest {

namespace {

// Answers height queries over a set of triangles without scanning them all. The constructor copies
// the corners and lists each triangle in every square bucket its bounding box touches; HeightAt
// then looks only at the buckets around the point. It tests each triangle there with barycentric
// weights and, for a point outside, takes the shortest SegmentDistance to its edges, where
// clamping t makes the nearer end count beyond a segment. A zero-length segment is measured as a
// point.
double SegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay;
  const double length2 = dx * dx + dy * dy;
  double t = length2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / length2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

}  // namespace

TerrainSurface::TerrainSurface(const std::vector<blob::Vec3>& corners) {
  double maxX = -1e9, maxY = -1e9;
  FMinX = FMinY = 1e9;
  for (std::size_t k = 0; k + 2 < corners.size(); k += 3) {
    Triangle t;
    for (int c = 0; c < 3; ++c) {
      const blob::Vec3& p = corners[k + c];
      t.X[c] = p.X, t.Y[c] = p.Y, t.Z[c] = p.Z;
      FMinX = std::min(FMinX, t.X[c]), FMinY = std::min(FMinY, t.Y[c]);
      maxX = std::max(maxX, t.X[c]), maxY = std::max(maxY, t.Y[c]);
    }
    FTriangles.push_back(t);
  }
  if (FTriangles.empty()) return;
  // The added one gives the far edge a bucket: a width of 0.12 over 0.05 truncates to 2, so there
  // are three columns, 0 to 2.
  FColumns = static_cast<int>((maxX - FMinX) / FBucket) + 1;
  FRows = static_cast<int>((maxY - FMinY) / FBucket) + 1;
  FBuckets.resize(static_cast<std::size_t>(FColumns) * FRows);
  for (std::size_t k = 0; k < FTriangles.size(); ++k) {
    const Triangle& t = FTriangles[k];
    const int i0 = static_cast<int>((*std::min_element(t.X, t.X + 3) - FMinX) / FBucket);
    const int i1 = static_cast<int>((*std::max_element(t.X, t.X + 3) - FMinX) / FBucket);
    const int j0 = static_cast<int>((*std::min_element(t.Y, t.Y + 3) - FMinY) / FBucket);
    const int j1 = static_cast<int>((*std::max_element(t.Y, t.Y + 3) - FMinY) / FBucket);
    for (int j = j0; j <= j1; ++j)
      for (int i = i0; i <= i1; ++i) FBuckets[static_cast<std::size_t>(j) * FColumns + i].push_back(k);
  }
}

std::optional<double> TerrainSurface::HeightAt(double x, double y, double reach) const {
  std::optional<double> best;
  double bestDistance = std::numeric_limits<double>::infinity();
  double bestArea = 0;
  // Rounding down puts a point just left of the grid in column -1, where a plain cast would give
  // 0. The loops below clip the range to the grid.
  const int i0 = static_cast<int>(std::floor((x - reach - FMinX) / FBucket));
  const int i1 = static_cast<int>(std::floor((x + reach - FMinX) / FBucket));
  const int j0 = static_cast<int>(std::floor((y - reach - FMinY) / FBucket));
  const int j1 = static_cast<int>(std::floor((y + reach - FMinY) / FBucket));
  for (int j = std::max(0, j0); j <= std::min(FRows - 1, j1); ++j)
    for (int i = std::max(0, i0); i <= std::min(FColumns - 1, i1); ++i)
      for (std::size_t k : FBuckets[static_cast<std::size_t>(j) * FColumns + i]) {
        const Triangle& t = FTriangles[k];
        // Twice the signed area. Its sign cancels in the weights, so either winding works; a zero
        // is skipped because the weights divide by it.
        const double area = (t.X[1] - t.X[0]) * (t.Y[2] - t.Y[0]) - (t.X[2] - t.X[0]) * (t.Y[1] - t.Y[0]);
        if (area == 0) continue;
        // Barycentric weights of the point; all non-negative inside.
        double w[3];
        for (int c = 0; c < 3; ++c) {
          const int a = (c + 1) % 3, b = (c + 2) % 3;
          // The share of the area opposite corner c. For corners (0,0), (1,0), (0,1) and the point
          // (0.25, 0.25) the weights are 0.5, 0.25 and 0.25.
          w[c] = ((t.X[b] - t.X[a]) * (y - t.Y[a]) - (t.Y[b] - t.Y[a]) * (x - t.X[a])) / area;
        }
        double distance = 0;
        if (w[0] < 0 || w[1] < 0 || w[2] < 0) {
          distance = std::numeric_limits<double>::infinity();
          for (int c = 0; c < 3; ++c) {
            const int a = (c + 1) % 3;
            distance = std::min(distance, SegmentDistance(x, y, t.X[c], t.Y[c], t.X[a], t.Y[a]));
          }
        }
        if (distance > reach) continue;
        // Among the triangles that hold the point prefer the largest: its plane is the best defined.
        if (distance < bestDistance || (distance == bestDistance && std::fabs(area) > bestArea)) {
          bestDistance = distance;
          bestArea = std::fabs(area);
          // For a point outside, the weights still sum to one but one is negative, which extends
          // the triangle's plane to the point. A triangle met again in another bucket ties on both
          // distance and area, so it changes nothing.
          best = w[0] * t.Z[0] + w[1] * t.Z[1] + w[2] * t.Z[2];
        }
      }
  return best;
}

}  // namespace scenetest
