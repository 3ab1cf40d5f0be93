// SPDX-License-Identifier: MIT
// The views that the toolbar reaches, as far as where the water lies depends on them. The frame
// draws the water first and the terrain after it, 0.0001 lower, with GL_LESS, in a 60 degree
// perspective from a near plane at 0.1 to a far one at 1000, into a depth buffer of 24 bits in
// effect. Water stays in front of its own terrain only while it stands higher than the depth
// rounding there and, for a one-pixel line, than the ground rises within its half-pixel width:
// both grow with the eye's distance. And a lift moves what it lifts on the screen, by more the
// nearer the eye is: it must stay under a pixel where the view is judged (the start distance,
// from straight above and tilted as far as the pad goes).
#pragma once

namespace scenebuild {

inline constexpr double kFieldOfViewY = 60;  // degrees
inline constexpr double kNearPlane = 0.1, kFarPlane = 1000;
inline constexpr int kDepthBits = 24;
inline constexpr double kTerrainLowering = 1e-4;  // the loader draws the terrain this much lower

// The drawing panel in the smallest and in the largest window the form allows.
struct PanelSize {
  int Columns, Rows;
};
inline constexpr PanelSize kSmallPanel{390, 282}, kLargePanel{790, 482};

// Where a lift is judged (it may not move a line by a pixel there): the start window's panel. The
// larger window shows the same lift 482 / 282 times as many pixels; judged there too, the lift
// would have to be that much lower, and rivers would sink at tilts of 45 degrees from the start
// distance on.
inline constexpr PanelSize kJudgedPanel = kSmallPanel;

// Eye distance to the map's origin at the start and as far as the water is placed for, and the
// steepest tilt, either way and with the map spun any way.
inline constexpr double kStartDistance = 12, kFarthestDistance = 30, kSteepestTilt = 60;

// Model units that one pixel spans at the eye depth w (distance along the viewing axis).
double PixelSize(double w, int rows);

// Eye depth that one step of the depth buffer spans at the eye depth w: the window depth is
// f / (f - n) * (1 - n / w), so a step of 2^-24 spans w^2 (f - n) / (f n) 2^-24; 5.4e-4 at 30.
double DepthStepSpan(double w);

// The farthest eye depth of the map point (x, y, z) from an eye `distance` from the map's
// origin, over every tilt up to kSteepestTilt and every spin: the tilt takes the point away by
// its distance from the height axis times sin 60, its height brings it nearer by z cos 60.
double FarthestEyeDepth(double x, double y, double z, double distance);

// The vertical lift that puts a surface `steps` depth steps in front of the terrain as drawn at
// every view, for a point of ground sloping by `slope` (rise per unit run): at the farthest eye
// depth, through the smallest share of a vertical offset that shows in depth. A lift h above a
// plane of that slope is h / sqrt(1 + s^2) away from it, and a ray at angle a to the plane's
// normal and g to the viewing axis meets the two planes cos g / cos a apart in eye depth, at
// least cos g; g is largest in the large panel's corners, 47.9 degrees.
double DepthMarginLift(double x, double y, double z, double slope, double steps);

// The most pixels that one unit of lift moves the point (x, y, z) on kJudgedPanel, at the
// start distance, seen from straight above and at the steepest tilt either way with every spin
// from 0 to 90 degrees; 0 when the point is in none of those views.
double LiftPixelsWhereJudged(double x, double y, double z);

}  // namespace scenebuild
