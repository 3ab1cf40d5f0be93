// SPDX-License-Identifier: MIT
#include "tools/scenebuild/ViewRange.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace scenebuild {

namespace {

constexpr double kDegree = std::numbers::pi / 180;

double HalfFieldTangent() { return std::tan(kFieldOfViewY / 2 * kDegree); }

// Pixels moved per unit of lift at one view, or 0 when the point is out of it.
double LiftPixelsAt(double x, double y, double z, double tilt, double spin) {
  const double cs = std::cos(spin * kDegree), ss = std::sin(spin * kDegree);
  const double ct = std::cos(tilt * kDegree), st = std::sin(tilt * kDegree);
  // The frame's T * Rx(tilt) * Rz(spin): q is the point in eye coordinates, e the lift's direction.
  const double x1 = cs * x - ss * y, y1 = ss * x + cs * y;
  const double qx = x1, qy = ct * y1 - st * z, w = kStartDistance - (st * y1 + ct * z);
  const double ex = 0, ey = -st, ez = ct;
  // In view, or within two pixels of its edge: a point just outside one view is inside the next.
  const double t = HalfFieldTangent() * (1 + 4.0 / kJudgedPanel.Rows);
  const double aspect = static_cast<double>(kJudgedPanel.Columns) / kJudgedPanel.Rows;
  if (w <= kNearPlane || std::fabs(qy) > w * t || std::fabs(qx) > w * t * aspect) return 0;
  // s = f q / w with w = -q_z, so ds/dlift = f (e + q e_z / w) / w in x and y.
  const double focal = kJudgedPanel.Rows / (2 * HalfFieldTangent());
  return focal * std::hypot(ex + qx * ez / w, ey + qy * ez / w) / w;
}

}  // namespace

double PixelSize(double w, int rows) { return 2 * w * HalfFieldTangent() / rows; }

double DepthStepSpan(double w) {
  return std::ldexp(w * w * (kFarPlane - kNearPlane) / (kFarPlane * kNearPlane), -kDepthBits);
}

double FarthestEyeDepth(double x, double y, double z, double distance) {
  return distance + std::hypot(x, y) * std::sin(kSteepestTilt * kDegree) -
         std::max(0.0, z) * std::cos(kSteepestTilt * kDegree);
}

double DepthMarginLift(double x, double y, double z, double slope, double steps) {
  const double t = HalfFieldTangent();
  const double aspect = static_cast<double>(kLargePanel.Columns) / kLargePanel.Rows;
  const double cornerCos = 1 / std::sqrt(1 + t * t * (1 + aspect * aspect));
  const double span = steps * DepthStepSpan(FarthestEyeDepth(x, y, z, kFarthestDistance));
  return std::max(0.0, span * std::sqrt(1 + slope * slope) / cornerCos - kTerrainLowering);
}

double LiftPixelsWhereJudged(double x, double y, double z) {
  double most = LiftPixelsAt(x, y, z, 0, 0);
  for (int spin = 0; spin <= 90; ++spin)
    for (double tilt : {-kSteepestTilt, kSteepestTilt}) most = std::max(most, LiftPixelsAt(x, y, z, tilt, spin));
  return most;
}

}  // namespace scenebuild
