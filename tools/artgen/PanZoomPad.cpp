// SPDX-License-Identifier: MIT
// The pan-and-zoom pad: a sphere with four straight arrows for moving, plus and minus for zooming.
#include "tools/artgen/ArrowShape.h"
#include "tools/artgen/Controls.h"
#include "tools/artgen/GlossySphere.h"
#include "tools/artgen/PadGeometry.h"

namespace artgen {
namespace {

constexpr ArrowStyle MoveStyle{7.5, 7.5, 17, 8.5};
constexpr double Arm = 7;     // half the length of the plus's bars
constexpr double Half = 2.6;  // half their thickness

Glyph OnSphere(double longitude, double latitude, const Polygon& design) {
  return {Decal(PanZoomSphere, longitude, latitude)(design)};
}

Polygon Arrow(Point direction) { return ArrowOutline(LineSpine(direction * -9, direction * 9.5), MoveStyle); }

Polygon Plus() {
  return {{-Half, -Arm}, {Half, -Arm}, {Half, -Half}, {Arm, -Half}, {Arm, Half},   {Half, Half},
          {Half, Arm},   {-Half, Arm}, {-Half, Half}, {-Arm, Half}, {-Arm, -Half}, {-Half, -Half}};
}

Polygon Minus() { return {{-Arm, -Half}, {Arm, -Half}, {Arm, Half}, {-Arm, Half}}; }

}  // namespace

void PaintPanZoomPad(Canvas& canvas, Tone tone) {
  PaintGlossySphere(canvas, PanZoomSphere, PadBounds(PanZoomPad));
  PaintGlyph(canvas, OnSphere(0, 50, Arrow({0, -1})), tone, "Image3Top");
  PaintGlyph(canvas, OnSphere(0, -50, Arrow({0, 1})), tone, "Image3Bottom");
  PaintGlyph(canvas, OnSphere(-48, 0, Arrow({-1, 0})), tone, "Image3Left");
  PaintGlyph(canvas, OnSphere(48, 0, Arrow({1, 0})), tone, "Image3Right");
  PaintGlyph(canvas, OnSphere(0, 9, Plus()), tone, "Image3CenterTop");
  PaintGlyph(canvas, OnSphere(0, -13, Minus()), tone, "Image3CenterBottom");
}

}  // namespace artgen
