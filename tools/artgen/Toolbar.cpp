// SPDX-License-Identifier: MIT
#include "tools/artgen/Toolbar.h"

#include "tools/artgen/Controls.h"
#include "tools/artgen/Gradient.h"
#include "tools/artgen/Logo.h"

namespace artgen {

// The gradient goes down first as the ground for the logo and the three controls, which share the
// one canvas.
void PaintToolbar(Canvas& canvas, Tone tone) {
  PaintToolbarGradient(canvas);
  PaintLogo(canvas);
  PaintRotationPad(canvas, tone);
  PaintResetButton(canvas, tone);
  PaintPanZoomPad(canvas, tone);
}

}  // namespace artgen
