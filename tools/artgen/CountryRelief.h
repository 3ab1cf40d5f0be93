// SPDX-License-Identifier: MIT
#pragma once
// Bulgaria as a raised relief plate: hill-shaded atlas tints on top, a wall below its southern
// edges, a soft shadow on whatever lies under it, the Danube and the coast picked out in blue.
#include "tools/artgen/Canvas.h"

namespace artgen {

struct PlateBox {
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;  // including the wall
};

struct PlateStyle {
  double Thickness = 3;  // height of the wall, pixels
  double Shadow = 0.3;   // opacity of the cast shadow; 0 for none
  double Water = 1.1;    // width of the Danube and coast lines inside the plate
  double Edge = 0.55;    // opacity of the fine dark line around the top
};

// Paints the plate as large as fits the box, centred in it, with any cairo context: an opaque
// canvas, a surface with alpha, an SVG document.
void PaintCountryRelief(cairo_t* cr, const PlateBox& box, const PlateStyle& style);
inline void PaintCountryRelief(Canvas& canvas, const PlateBox& box, const PlateStyle& style) {
  PaintCountryRelief(canvas.Context(), box, style);
}

}  // namespace artgen
