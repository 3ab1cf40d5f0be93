// SPDX-License-Identifier: MIT
// The smooth relief between the grid's nodes: Catmull-Rom bicubic interpolation, which passes
// through every node and has a continuous gradient, so lighting shows no grid pattern.
#pragma once

#include "tools/scenebuild/ReliefGrid.h"

namespace scenebuild {

struct ReliefSample {
  double Height = 0;  // metres
  double DLon = 0;    // metres per degree of longitude
  double DLat = 0;    // metres per degree of latitude
};

class BicubicSurface {
 public:
  explicit BicubicSurface(const ReliefGrid& grid) : FGrid(grid) {}

  // Height and gradient at a point; outside the grid the edge nodes are repeated.
  ReliefSample At(double lon, double lat) const;
  const ReliefGrid& Grid() const { return FGrid; }

 private:
  const ReliefGrid& FGrid;
};

}  // namespace scenebuild
