// SPDX-License-Identifier: MIT
#pragma once
// The pale-blue glossy material of the pads and the reset knob, painted pixel by pixel with the
// common light, antialiased by supersampling, over a soft contact shadow.
#include "tools/artgen/Canvas.h"
#include "tools/artgen/Rect.h"
#include "tools/artgen/Sphere.h"

namespace artgen {

// Paints the sphere and its shadow; nothing outside `clip` changes.
void PaintGlossySphere(Canvas& canvas, const Sphere& sphere, const Rect& clip);

// Paints a shallow round socket (a dish pressed into the toolbar) for a knob to sit in.
void PaintSocket(Canvas& canvas, const Sphere& dish, const Rect& clip);

}  // namespace artgen
