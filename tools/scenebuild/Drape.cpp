// SPDX-License-Identifier: MIT
#include "tools/scenebuild/Drape.h"

#include <cmath>
#include <limits>

#include "tools/scenebuild/TrianglePlane.h"

namespace scenebuild {

double SurfaceZ(const TerrainTriangle& t, double x, double y) {
  return PlaneZ(t[0].Position, t[1].Position, t[2].Position, x, y);
}

float DrapedZ(double surface, double lift) {
  const double lifted = surface + lift;
  float z = static_cast<float>(lifted);
  // The cast rounds to nearest and may land below the wanted height: 1 + 2^-25 becomes 1, and this
  // step makes it 1 + 2^-23.
  if (z < lifted) z = std::nextafter(z, std::numeric_limits<float>::infinity());
  return z;
}

}  // namespace scenebuild
