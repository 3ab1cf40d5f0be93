// SPDX-License-Identifier: MIT
#include "tools/artgen/Logo.h"

#include "tools/artgen/CountryRelief.h"
#include "tools/artgen/PictureTable.h"

namespace artgen {

// Paints the country relief at the ImageLogo picture's place, inset by 3 pixels at the sides and
// 10 above and below, with the cairo clip set to the picture's bounds meanwhile.
void PaintLogo(Canvas& canvas) {
  const Rect area = FindPicture("ImageLogo")->Bounds;
  cairo_t* cr = canvas.Context();
  cairo_save(cr);
  cairo_rectangle(cr, area.Left, area.Top, area.Width, area.Height);
  cairo_clip(cr);
  PaintCountryRelief(canvas, {area.Left + 3.0, area.Top + 10.0, area.Width - 6.0, area.Height - 20.0}, {});
  cairo_restore(cr);
}

}  // namespace artgen
