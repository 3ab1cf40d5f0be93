// SPDX-License-Identifier: MIT
// The rotation pad: a sphere with an arrow for each way it turns.
#include "tools/artgen/ArrowShape.h"
#include "tools/artgen/Controls.h"
#include "tools/artgen/GlossySphere.h"
#include "tools/artgen/PadGeometry.h"

namespace artgen {
namespace {

// Tilting arrows, tapered as if seen running over the sphere's top and bottom.
constexpr ArrowStyle TiltStyle{12, 7, 19, 9};
// Turning arrows in the centre, and the hooks around the sides.
constexpr ArrowStyle TurnStyle{5, 5, 12, 6.5};
constexpr ArrowStyle HookStyle{6.5, 6.5, 14, 7.5};

Polygon Mirrored(Polygon design) {
  for (Point& p : design) p.X = -p.X;
  return design;
}

Glyph OnSphere(double longitude, double latitude, const Polygon& design) {
  return {Decal(RotationSphere, longitude, latitude)(design)};
}

// Runs from the right side over the top and back down on the left.
Polygon TurnAnticlockwise() { return ArrowOutline(ArcSpine({2, 3}, 10, 7.5, -10, -200), TurnStyle); }

// Rises along the sphere's side and curls up over it.
Polygon HookLeft() { return ArrowOutline(ArcSpine({9, -9}, 14, 15, 80, 200), HookStyle); }

}  // namespace

void PaintRotationPad(Canvas& canvas, Tone tone) {
  PaintGlossySphere(canvas, RotationSphere, PadBounds(RotationPad));
  PaintGlyph(canvas, OnSphere(0, 50, ArrowOutline(LineSpine({0, 10}, {0, -11}), TiltStyle)), tone, "Image1Top");
  PaintGlyph(canvas, OnSphere(0, -51, ArrowOutline(LineSpine({0, -10}, {0, 11}), TiltStyle)), tone, "Image1Bottom");
  PaintGlyph(canvas, OnSphere(-50, -2, HookLeft()), tone, "Image1Left");
  PaintGlyph(canvas, OnSphere(50, -2, Mirrored(HookLeft())), tone, "Image1Right");
  PaintGlyph(canvas, OnSphere(0, 13, TurnAnticlockwise()), tone, "Image1CenterTop");
  PaintGlyph(canvas, OnSphere(0, -17, Mirrored(TurnAnticlockwise())), tone, "Image1CenterBottom");
}

}  // namespace artgen
