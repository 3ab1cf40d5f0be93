// SPDX-License-Identifier: MIT
#include "tools/artgen/DesktopIcon.h"

#include <cairo-svg.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string_view>

#include "tools/artgen/CountryRelief.h"
#include "tools/artgen/Gradient.h"

namespace artgen {
namespace {

// Draws the icon with one routine, PaintDesktopIcon, onto either an image surface for the PNG or a
// stream surface for the SVG. Both outputs arrive piecewise through AppendBytes in a byte vector
// owned by the caller. Drawing errors are collected from the context after painting, and the SVG
// text finally passes through StableIds.
void RoundedSquare(cairo_t* cr, double left, double side, double radius) {
  // `left` and `right` serve both axes, because the square has the same offset from the top as
  // from the left.
  const double right = left + side;
  cairo_new_sub_path(cr);
  // cairo_arc draws a line from the current point to the start of the arc, so the four corners
  // alone also produce the straight sides.
  cairo_arc(cr, right - radius, left + radius, radius, -std::numbers::pi / 2, 0);
  cairo_arc(cr, right - radius, right - radius, radius, 0, std::numbers::pi / 2);
  cairo_arc(cr, left + radius, right - radius, radius, std::numbers::pi / 2, std::numbers::pi);
  cairo_arc(cr, left + radius, left + radius, radius, std::numbers::pi, 3 * std::numbers::pi / 2);
  cairo_close_path(cr);
}

void Check(cairo_status_t status, const char* what) {
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(std::string("cairo: ") + what + ": " + cairo_status_to_string(status));
}

// cairo may call this many times for one document, so each call appends.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

// cairo numbers the SVG's surfaces and images with counters global to the process; renumbered in
// the order they appear, the same drawing gives the same file whatever the process drew before.
std::string StableIds(const std::string& svg) {
  std::map<std::string, std::string> renamed;  // "surface58" -> "surface1"
  std::map<std::string_view, int> used;        // per kind
  std::string out;
  std::size_t at = 0;
  // Each pass copies the text up to the next name and moves `at` past it, so the loop ends after
  // one scan.
  while (at < svg.size()) {
    std::size_t next = std::string::npos;
    std::string_view kind;
    for (const std::string_view k : {std::string_view("surface"), std::string_view("image")}) {
      const std::size_t found = svg.find(k, at);
      if (found < next) next = found, kind = k;
    }
    // When no name is left, `digits` stays npos and the loop below does not run.
    std::size_t digits = next == std::string::npos ? next : next + kind.size();
    while (digits < svg.size() && std::isdigit(static_cast<unsigned char>(svg[digits]))) ++digits;
    // A word without a number, such as the element name in "<image ", is copied unchanged.
    if (next == std::string::npos || digits == next + kind.size()) {  // none left, or no number
      const std::size_t end = next == std::string::npos ? svg.size() : next + kind.size();
      out.append(svg, at, end - at);
      at = end;
      continue;
    }
    out.append(svg, at, next - at);
    // Keyed by the whole old name, so a definition and its later references get the same new name.
    auto [name, added] = renamed.try_emplace(svg.substr(next, digits - next));
    // Each kind counts by itself: surface58, image60, surface61 become surface1, image1, surface2.
    if (added) name->second = std::string(kind) + std::to_string(++used[kind]);
    out += name->second;
    at = digits;
  }
  return out;
}

}  // namespace

void PaintDesktopIcon(cairo_t* cr, int size) {
  // Small sizes keep a thin plate and no fine lines, which would only blur; the tile leaves a
  // margin that grows with the size, as icons in a theme do.
  const bool small = size < 32;
  const double scale = size / 48.0;
  // At half a pixel, the one-pixel frame of a small icon covers exactly the outermost pixels. Size
  // 48 gives scale 1, margin 2, side 44 and radius 7.04.
  const double margin = small ? 0.5 : std::round(2 * scale);
  const double side = size - 2 * margin;
  const double radius = std::max(2.0, side * 0.16);

  cairo_save(cr);
  RoundedSquare(cr, margin, side, radius);
  cairo_pattern_t* blue = cairo_pattern_create_linear(0, margin, 0, margin + side);
  cairo_pattern_add_color_stop_rgb(blue, 0, GradientTop.R / 255.0, GradientTop.G / 255.0, GradientTop.B / 255.0);
  cairo_pattern_add_color_stop_rgb(blue, 1, GradientBottom.R / 255.0, GradientBottom.G / 255.0,
                                   GradientBottom.B / 255.0);
  cairo_set_source(cr, blue);
  // Keeps the path, which the frame's stroke below uses again.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(blue);
  cairo_set_line_width(cr, small ? 1 : std::max(1.0, scale));
  cairo_set_source_rgb(cr, 44 / 255.0, 66 / 255.0, 132 / 255.0);
  cairo_stroke(cr);
  if (!small) {  // a light bevel inside the frame, on the side of the light
    const double inset = margin + 1.5 * std::max(1.0, scale);
    // An open path: up the left side, around the top-left corner and along the top. At size 48 the
    // arc has radius 5.54 about (9.04, 9.04), the centre of the tile's own corner.
    cairo_move_to(cr, inset, size - margin - radius);
    cairo_arc(cr, inset + radius - 1.5 * scale, inset + radius - 1.5 * scale, radius - 1.5 * scale, std::numbers::pi,
              3 * std::numbers::pi / 2);
    cairo_line_to(cr, size - margin - radius, inset);
    cairo_set_line_width(cr, std::max(1.0, scale));
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_stroke(cr);
  }

  // The values follow the field order of PlateStyle: Thickness, Shadow, Water, Edge. Zero makes
  // the relief skip its shadow and its water lines.
  const PlateStyle style{small ? 1 : 3 * scale, small ? 0 : 0.35, small ? 0 : 0.8 * scale, small ? 0.8 : 0.55};
  // Size 48 leaves a box of 38 pixels starting at 5; size 16 leaves 13 starting at 1.5.
  const double inner = margin + (small ? 1 : 3 * scale);
  PaintCountryRelief(cr, {inner, inner, size - 2 * inner, size - 2 * inner}, style);
  cairo_restore(cr);
}

std::vector<std::uint8_t> DesktopIconPng(int size) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  Check(cairo_surface_status(surface), "icon surface");
  cairo_t* cr = cairo_create(surface);
  PaintDesktopIcon(cr, size);
  // A cairo context keeps its first error, so one query covers all the drawing, but it must come
  // before the context is destroyed.
  const cairo_status_t drawn = cairo_status(cr);
  cairo_destroy(cr);
  std::vector<std::uint8_t> png;
  const cairo_status_t written =
      drawn == CAIRO_STATUS_SUCCESS ? cairo_surface_write_to_png_stream(surface, AppendBytes, &png) : drawn;
  cairo_surface_destroy(surface);
  // Checked after the surface is released, so a throw here does not leak it.
  Check(written, "icon PNG");
  return png;
}

std::string DesktopIconSvg() {
  std::vector<std::uint8_t> bytes;
  cairo_surface_t* surface = cairo_svg_surface_create_for_stream(AppendBytes, &bytes, SvgIconSize, SvgIconSize);
  Check(cairo_surface_status(surface), "icon SVG");
  cairo_svg_surface_restrict_to_version(surface, CAIRO_SVG_VERSION_1_1);
  cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
  cairo_t* cr = cairo_create(surface);
  PaintDesktopIcon(cr, SvgIconSize);
  const cairo_status_t drawn = cairo_status(cr);
  cairo_destroy(cr);
  // Finishing writes the rest of the document to the stream; until then `bytes` is incomplete. The
  // surface must still exist for the status query that follows.
  cairo_surface_finish(surface);
  const cairo_status_t finished = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  Check(drawn, "icon SVG");
  Check(finished, "icon SVG");
  return StableIds(std::string(bytes.begin(), bytes.end()));
}

}  // namespace artgen
