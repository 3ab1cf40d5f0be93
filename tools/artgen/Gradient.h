// SPDX-License-Identifier: MIT
#pragma once
// The toolbar's vertical gradient, under every picture so that the pieces join the stretched
// background strip without a seam.
#include "tools/artgen/Canvas.h"
#include "tools/artgen/Rgb.h"

namespace artgen {

inline constexpr Rgb GradientTop{216, 228, 248};
inline constexpr Rgb GradientBottom{107, 135, 207};

// The colour at a fraction of the way down, 0 top to 1 bottom.
Rgb GradientAt(double fraction);

// The colour of a toolbar row; the strip's 88 rows span the gradient, later rows repeat the last.
Rgb ToolbarGradient(int row);

// Fills every row of the canvas with its toolbar gradient colour.
void PaintToolbarGradient(Canvas& canvas);

}  // namespace artgen
