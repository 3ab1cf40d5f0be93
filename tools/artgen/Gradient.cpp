// SPDX-License-Identifier: MIT
#include "tools/artgen/Gradient.h"

#include <algorithm>

#include "tools/artgen/Colour.h"
#include "tools/artgen/PictureTable.h"

namespace artgen {

// Blends the toolbar's two end colours by height and fills a canvas with them row by row. The
// clamp makes rows past 87 repeat the bottom colour, as their fraction exceeds 1.
Rgb GradientAt(double fraction) {
  return ToRgb(Mix(ToColour(GradientTop), ToColour(GradientBottom), std::clamp(fraction, 0.0, 1.0)));
}

Rgb ToolbarGradient(int row) { return GradientAt(static_cast<double>(row) / (StripHeight - 1)); }

void PaintToolbarGradient(Canvas& canvas) {
  for (int y = 0; y < canvas.Height(); ++y) {
    const Rgb colour = ToolbarGradient(y);
    for (int x = 0; x < canvas.Width(); ++x) canvas.SetPixel(x, y, colour);
  }
}

}  // namespace artgen
