// SPDX-License-Identifier: MIT
#pragma once
// The logo: Bulgaria as a raised relief plate on the toolbar gradient.
#include "tools/artgen/Canvas.h"

namespace artgen {

// Paints the logo at its design position on a toolbar canvas.
void PaintLogo(Canvas& canvas);

}  // namespace artgen
