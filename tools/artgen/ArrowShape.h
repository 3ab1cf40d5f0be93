// SPDX-License-Identifier: MIT
#pragma once
// Outlines of arrows built along a centre line ("spine"), straight or curved, with a shaft that
// may taper (for arrows seen in perspective) and a head that follows the spine's curve.
#include "tools/artgen/Point.h"

namespace artgen {

struct ArrowStyle {
  double TailWidth = 0;   // shaft width at the tail
  double NeckWidth = 0;   // shaft width where the head begins
  double HeadWidth = 0;   // width across the barbs
  double HeadLength = 0;  // along the spine, barbs to tip
};

// The closed outline of an arrow whose tip is the spine's last point.
Polygon ArrowOutline(const Polygon& spine, const ArrowStyle& style);

// A spine along an elliptic arc from angle `from` to `to` (degrees, counted from the x axis
// towards +y, so clockwise on screen).
Polygon ArcSpine(Point centre, double radiusX, double radiusY, double from, double to);

// A spine along a straight line.
Polygon LineSpine(Point from, Point to);

}  // namespace artgen
