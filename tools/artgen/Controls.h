// SPDX-License-Identifier: MIT
#pragma once
// The three controls of the toolbar, each painted at its design position on a toolbar canvas,
// with its glyphs in the given tone, and nothing outside its own pictures.
#include "tools/artgen/Canvas.h"
#include "tools/artgen/Glyph.h"

namespace artgen {

void PaintRotationPad(Canvas& canvas, Tone tone);
void PaintResetButton(Canvas& canvas, Tone tone);
void PaintPanZoomPad(Canvas& canvas, Tone tone);

}  // namespace artgen
