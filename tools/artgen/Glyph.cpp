// SPDX-License-Identifier: MIT
#include "tools/artgen/Glyph.h"

#include <cmath>
#include <memory>

#include "tools/artgen/GlyphPlacement.h"
#include "tools/artgen/Light.h"

namespace artgen {
namespace {

// Draws a glyph with cairo in three layers: a translucent copy moved by the shadow offset, a
// vertical three-stop gradient fill, and an outline stroked over the same path. The ink box is
// measured first and handed to CheckGlyphInk, which throws before any paint lands if the glyph
// does not fit its picture. The tone picks only the fill's colours; shadow and outline are the
// same for both.
constexpr double OutlineWidth = 1.0;

// Drops the reference that creating the pattern returned; cairo_set_source takes its own, so the
// handle may go while the context still uses the pattern.
struct PatternRelease {
  void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};
using PatternHandle = std::unique_ptr<cairo_pattern_t, PatternRelease>;

struct Shades {
  double Top[3];
  double Middle[3];
  double Bottom[3];
};

constexpr Shades PaleShades{{255, 255, 255}, {233, 241, 253}, {188, 207, 240}};
constexpr Shades AmberShades{{255, 228, 170}, {237, 182, 101}, {203, 132, 50}};

void AddPath(cairo_t* cr, const Glyph& glyph) {
  for (const Polygon& contour : glyph) {
    // front() needs a point, so a contour must not be empty.
    cairo_move_to(cr, contour.front().X, contour.front().Y);
    for (const Point& p : contour) cairo_line_to(cr, p.X, p.Y);
    cairo_close_path(cr);
  }
}

void AddStop(cairo_pattern_t* pattern, double at, const double (&rgb)[3]) {
  cairo_pattern_add_color_stop_rgb(pattern, at, rgb[0] / 255, rgb[1] / 255, rgb[2] / 255);
}

// The pixels the outline and the shadow can touch.
Rect InkOf(cairo_t* cr, const Glyph& glyph) {
  cairo_new_path(cr);
  AddPath(cr, glyph);
  cairo_set_line_width(cr, OutlineWidth);
  double x0, y0, x1, y1;
  cairo_stroke_extents(cr, &x0, &y0, &x1, &y1);
  cairo_new_path(cr);
  const int left = static_cast<int>(std::floor(x0));
  const int top = static_cast<int>(std::floor(y0));
  // The shadow falls right and down, so only these two edges grow by it: x1 = 20.3 gives
  // ceil(21.1) = 22, one past the last inked column.
  const int right = static_cast<int>(std::ceil(x1 + ShadowDx));
  const int bottom = static_cast<int>(std::ceil(y1 + ShadowDy));
  return {left, top, right - left, bottom - top};
}

}  // namespace

void PaintGlyph(Canvas& canvas, const Glyph& glyph, Tone tone, std::string_view picture) {
  cairo_t* cr = canvas.Context();
  const Rect ink = InkOf(cr, glyph);
  CheckGlyphInk(picture, ink);

  cairo_save(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

  cairo_save(cr);
  cairo_translate(cr, ShadowDx, ShadowDy);
  AddPath(cr, glyph);
  cairo_set_source_rgba(cr, 12 / 255.0, 28 / 255.0, 72 / 255.0, 0.30);
  cairo_fill(cr);
  cairo_restore(cr);

  const Shades& shades = tone == Tone::Lit ? AmberShades : PaleShades;
  // The ramp leaves out the outline and the shadow: ink with Top 10 and Bottom() 30 is shaded from
  // y = 11 to y = 28.
  const PatternHandle fill(cairo_pattern_create_linear(0, ink.Top + 1, 0, ink.Bottom() - 1 - ShadowDy));
  AddStop(fill.get(), 0, shades.Top);
  AddStop(fill.get(), 0.45, shades.Middle);
  AddStop(fill.get(), 1, shades.Bottom);
  AddPath(cr, glyph);
  cairo_set_source(cr, fill.get());
  // Keeps the path, which the stroke below needs again.
  cairo_fill_preserve(cr);

  cairo_set_line_width(cr, OutlineWidth);
  cairo_set_source_rgba(cr, 20 / 255.0, 36 / 255.0, 84 / 255.0, 0.92);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace artgen
