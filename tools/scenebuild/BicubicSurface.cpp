// SPDX-License-Identifier: MIT
#include "tools/scenebuild/BicubicSurface.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace scenebuild {

namespace {

// Catmull-Rom weights of the nodes at offsets -1, 0, 1, 2 for a fraction s in [0, 1).
std::array<double, 4> Weights(double s) {
  const double s2 = s * s, s3 = s2 * s;
  // The four sum to 1, so level nodes give a level surface. At s = 0 they are 0, 1, 0, 0, which
  // makes the surface pass through its nodes; at s = 0.5 they are -1/16, 9/16, 9/16, -1/16.
  return {(-s3 + 2 * s2 - s) / 2, (3 * s3 - 5 * s2 + 2) / 2, (-3 * s3 + 4 * s2 + s) / 2, (s3 - s2) / 2};
}

// Their derivatives with respect to s.
std::array<double, 4> Slopes(double s) {
  const double s2 = s * s;
  return {(-3 * s2 + 4 * s - 1) / 2, (9 * s2 - 10 * s) / 2, (-9 * s2 + 8 * s + 1) / 2, (3 * s2 - 2 * s) / 2};
}

}  // namespace

ReliefSample BicubicSurface::At(double lon, double lat) const {
  const double u = (lon - FGrid.WestLon()) / FGrid.LonStep();
  const double v = (lat - FGrid.SouthLat()) / FGrid.LatStep();
  // Floor, not a bare cast, keeps s and t from going negative west or south of the grid: u = -0.25
  // gives i = -1 and s = 0.75.
  const int i = static_cast<int>(std::floor(u)), j = static_cast<int>(std::floor(v));
  const double s = u - i, t = v - j;
  const auto wu = Weights(s), du = Slopes(s), wv = Weights(t), dv = Slopes(t);
  ReliefSample out;
  for (int b = 0; b < 4; ++b) {
    const int row = std::clamp(j - 1 + b, 0, FGrid.Rows() - 1);
    double h = 0, dh = 0;
    for (int a = 0; a < 4; ++a) {
      const double node = FGrid.Height(std::clamp(i - 1 + a, 0, FGrid.Columns() - 1), row);
      h += wu[a] * node;
      dh += du[a] * node;
    }
    out.Height += wv[b] * h;
    out.DLon += wv[b] * dh;
    out.DLat += dv[b] * h;
  }
  // Slopes() differentiates per grid step, so the sums become per degree only here.
  out.DLon /= FGrid.LonStep();
  out.DLat /= FGrid.LatStep();
  return out;
}

}  // namespace scenebuild
