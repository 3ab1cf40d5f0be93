// SPDX-License-Identifier: MIT
#include "tools/artgen/Icon.h"

#include "tools/artgen/Canvas.h"
#include "tools/artgen/CountryRelief.h"
#include "tools/artgen/Gradient.h"

namespace artgen {

tk::TBitmap RenderIcon(int size) {
  // The smallest size gets a thin plate and no fine lines, which would only blur.
  const bool small = size < 32;
  const double scale = size / 48.0;

  Canvas canvas(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) canvas.SetPixel(x, y, GradientAt(static_cast<double>(y) / (size - 1)));

  cairo_t* cr = canvas.Context();
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, 0.5, 0.5, size - 1, size - 1);
  cairo_set_source_rgb(cr, 44 / 255.0, 66 / 255.0, 132 / 255.0);
  cairo_stroke(cr);
  if (!small) {  // a light bevel inside the frame, on the side of the light
    cairo_move_to(cr, 1.5, size - 2);
    cairo_line_to(cr, 1.5, 1.5);
    cairo_line_to(cr, size - 2, 1.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_stroke(cr);
  }

  const PlateStyle style{small ? 1 : 3 * scale, small ? 0 : 0.35, small ? 0 : 0.8 * scale, small ? 0.8 : 0.55};
  const double margin = small ? 1 : 3 * scale;
  PaintCountryRelief(canvas, {margin, margin, size - 2 * margin, size - 2 * margin}, style);
  return canvas.Image();
}

}  // namespace artgen
