// SPDX-License-Identifier: MIT
#pragma once
// The whole toolbar art in one rendering at design positions, from which every picture is cut.
#include "tools/artgen/Canvas.h"
#include "tools/artgen/Glyph.h"

namespace artgen {

// Wide enough for the pan-and-zoom pad's right column, which runs past the design width.
inline constexpr int CanvasWidth = 400;

// A canvas with the gradient, the logo and the three controls, glyphs in the given tone.
void PaintToolbar(Canvas& canvas, Tone tone);

}  // namespace artgen
