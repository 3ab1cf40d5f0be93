// SPDX-License-Identifier: MIT
#pragma once
// The symbols on the buttons, painted the same way everywhere: a soft shadow, a fill that is pale
// blue-white on normal pictures and amber on highlighted ones, and the same dark outline.
#include <string_view>
#include <vector>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Point.h"

namespace artgen {

enum class Tone { Normal, Lit };

// Closed contours in canvas pixels, filled by the nonzero rule.
using Glyph = std::vector<Polygon>;

// Paints the glyph of the named picture. Throws std::logic_error if any of its ink would reach the
// picture's border or a neighbouring picture, where it would break the pair's twin-ness or a seam.
void PaintGlyph(Canvas& canvas, const Glyph& glyph, Tone tone, std::string_view picture);

}  // namespace artgen
