// SPDX-License-Identifier: MIT
// The view figures that place the water, each against a plainer way of finding the same: the
// window depth's own formula, a search over the views, and points projected as the frame does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/scenebuild/LineLift.h"
#include "tools/scenebuild/ViewRange.h"

namespace scenebuild {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

// Window depth of a point at eye depth w, as the 60 degree perspective and glDepthRange(0, 1) give.
double WindowDepth(double w) {
  const double n = kNearPlane, f = kFarPlane;
  const double ndc = (f + n) / (f - n) - 2 * f * n / ((f - n) * w);
  return (ndc + 1) / 2;
}

TEST(ViewRange, ADepthStepSpansWhatTheWindowDepthChangesByOneStep) {
  for (double w : {3.0, 12.0, 30.0, 39.0}) {
    const double span = DepthStepSpan(w);
    EXPECT_NEAR((WindowDepth(w + span / 2) - WindowDepth(w - span / 2)) * (1 << 24), 1.0, 1e-3) << w;
  }
  EXPECT_NEAR(DepthStepSpan(12), 8.58e-5, 0.01e-5);
  EXPECT_NEAR(DepthStepSpan(30), 5.36e-4, 0.01e-4);
}

// The frame's transform T * Rx(tilt) * Rz(spin) applied to p: eye coordinates.
struct Eye {
  double X, Y, W;  // W = -z, the eye depth
};
Eye ToEye(double x, double y, double z, double distance, double tilt, double spin) {
  const double s = spin * kDegree, t = tilt * kDegree;
  const double x1 = std::cos(s) * x - std::sin(s) * y, y1 = std::sin(s) * x + std::cos(s) * y;
  return {x1, std::cos(t) * y1 - std::sin(t) * z, distance - (std::sin(t) * y1 + std::cos(t) * z)};
}

TEST(ViewRange, TheFarthestEyeDepthIsTheDeepestOverTiltsAndSpins) {
  const double points[][3] = {{0, 0, 0}, {5, -3, 0.2}, {-8, 4, 0.6}, {9.5, 0, 0}};
  for (const auto& p : points) {
    double deepest = 0;
    for (int tilt = -60; tilt <= 60; ++tilt)
      for (int spin = 0; spin < 360; ++spin) deepest = std::max(deepest, ToEye(p[0], p[1], p[2], 30, tilt, spin).W);
    EXPECT_NEAR(FarthestEyeDepth(p[0], p[1], p[2], 30), deepest, 1e-3) << p[0] << " " << p[1];
  }
}

// Screen position in pixels on the judged panel, as gluProject gives it up to the viewport's origin.
bool OnScreen(double x, double y, double z, double tilt, double spin, double& sx, double& sy) {
  const Eye e = ToEye(x, y, z, kStartDistance, tilt, spin);
  const double focal = kJudgedPanel.Rows / (2 * std::tan(kFieldOfViewY / 2 * kDegree));
  sx = focal * e.X / e.W, sy = focal * e.Y / e.W;
  return e.W > kNearPlane && std::fabs(sx) <= kJudgedPanel.Columns / 2.0 && std::fabs(sy) <= kJudgedPanel.Rows / 2.0;
}

TEST(ViewRange, ALiftMovesAPointAsFarAsProjectingItLiftedShows) {
  const double points[][3] = {{0, 0, 0}, {3, 2, 0.3}, {-6, -3.9, 0.1}, {7, 1, 0}, {0, 5.5, 0.02}};
  constexpr double kLift = 1e-4;
  for (const auto& p : points) {
    double most = 0;
    auto view = [&](double tilt, double spin) {
      double ax, ay, bx, by;
      if (!OnScreen(p[0], p[1], p[2], tilt, spin, ax, ay)) return;
      OnScreen(p[0], p[1], p[2] + kLift, tilt, spin, bx, by);
      most = std::max(most, std::hypot(bx - ax, by - ay) / kLift);
    };
    view(0, 0);
    for (int spin = 0; spin <= 90; ++spin)
      for (double tilt : {-kSteepestTilt, kSteepestTilt}) view(tilt, spin);
    ASSERT_GT(most, 0) << p[0] << " " << p[1];
    EXPECT_NEAR(LiftPixelsWhereJudged(p[0], p[1], p[2]), most, 0.01 * most) << p[0] << " " << p[1];
  }
  // Straight above the origin a lift shows nothing; tilted, it shows as its share across the view.
  const double focal = kJudgedPanel.Rows / (2 * std::tan(kFieldOfViewY / 2 * kDegree));
  EXPECT_NEAR(LiftPixelsWhereJudged(0, 0, 0), focal * std::sin(kSteepestTilt * kDegree) / kStartDistance, 1e-6);
}

TEST(LineLift, TheRiseWithinReachIsTheWorstOverEveryAngleOfView) {
  for (double slope : {0.0, 0.1, 0.5, 1.0, 2.0}) {
    double worst = 0;
    for (int t = 0; t <= 900; ++t) {
      const double a = t / 10.0 * kDegree;
      worst = std::max(worst, kTiltReachPixels * std::sin(a) + kSlopeReachPixels * slope * std::cos(a));
    }
    EXPECT_NEAR(RiseWithinReach(slope), worst, 1e-4) << slope;
  }
}

}  // namespace
}  // namespace scenebuild
