// SPDX-License-Identifier: MIT
#include "tools/scenebuild/TrianglePlane.h"

#include <cmath>

namespace scenebuild {

// Treats three vertices as a plane, giving its height at a point or its steepness, both from edge
// vectors taken from a.
double PlaneZ(const blob::Vec3& a, const blob::Vec3& b, const blob::Vec3& c, double x, double y) {
  const double bx = double(b.X) - a.X, by = double(b.Y) - a.Y;
  const double cx = double(c.X) - a.X, cy = double(c.Y) - a.Y;
  const double px = x - a.X, py = y - a.Y;
  const double d = bx * cy - cx * by;
  // u and v weigh the edges to b and c. With a (0,0,0), b (2,0,4), c (0,2,0) and the point (1,0),
  // d is 4, u 0.5 and v 0, so the height is 2.
  const double u = (px * cy - cx * py) / d;
  const double v = (bx * py - px * by) / d;
  return a.Z + u * (double(b.Z) - a.Z) + v * (double(c.Z) - a.Z);
}

double PlaneSlope(const blob::Vec3& a, const blob::Vec3& b, const blob::Vec3& c) {
  const double ux = double(b.X) - a.X, uy = double(b.Y) - a.Y, uz = double(b.Z) - a.Z;
  const double vx = double(c.X) - a.X, vy = double(c.Y) - a.Y, vz = double(c.Z) - a.Z;
  // The plane's normal is u x v; its gradient is -(nx, ny) / nz.
  const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
  return nz == 0 ? 0 : std::hypot(nx, ny) / std::fabs(nz);
}

}  // namespace scenebuild
