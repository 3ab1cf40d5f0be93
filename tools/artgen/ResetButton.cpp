// SPDX-License-Identifier: MIT
// The reset button: a small knob in a socket, four arrowheads on it pointing home to its centre.
#include "tools/artgen/Controls.h"
#include "tools/artgen/GlossySphere.h"
#include "tools/artgen/PadGeometry.h"

namespace artgen {
namespace {

constexpr double Reach = 40;  // degrees from the knob's centre to each arrowhead

// An arrowhead pointing down, around its own centre.
Polygon Arrowhead() { return {{-5, -2.8}, {5, -2.8}, {0, 3.2}}; }

Polygon Turned(const Polygon& design, int quarterTurns) {
  Polygon out;
  for (const Point& p : design) {
    Point q = p;
    for (int i = 0; i < quarterTurns; ++i) q = {-q.Y, q.X};
    out.push_back(q);
  }
  return out;
}

}  // namespace

void PaintResetButton(Canvas& canvas, Tone tone) {
  const Rect area = PadBounds(ResetPad);
  PaintSocket(canvas, ResetSocket, area);
  PaintGlossySphere(canvas, ResetKnob, area);
  // Quarter turns take "pointing down" to pointing left, up and right.
  const Glyph heads{Decal(ResetKnob, 0, Reach)(Arrowhead()), Decal(ResetKnob, Reach, 0)(Turned(Arrowhead(), 1)),
                    Decal(ResetKnob, 0, -Reach)(Turned(Arrowhead(), 2)),
                    Decal(ResetKnob, -Reach, 0)(Turned(Arrowhead(), 3))};
  PaintGlyph(canvas, heads, tone, "Image2Center");
}

}  // namespace artgen
