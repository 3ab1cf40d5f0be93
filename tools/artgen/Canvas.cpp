// SPDX-License-Identifier: MIT
#include "tools/artgen/Canvas.h"

#include <stdexcept>
#include <string>

namespace artgen {

// Owns a cairo surface and its context, and lets cairo drawing alternate with direct pixel access.
// Row flushes pending drawing before handing out memory, and SetPixel reports its change back to
// cairo; Cut reads through Pixel to copy an area into a bitmap.
Canvas::Canvas(int width, int height)
    : FWidth(width), FHeight(height), FSurface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)) {
  if (cairo_surface_status(FSurface) != CAIRO_STATUS_SUCCESS) {
    // The destructor does not run when the constructor throws, so the surface is released here.
    cairo_surface_destroy(FSurface);
    throw std::runtime_error("cairo: cannot create a " + std::to_string(width) + "x" + std::to_string(height) +
                             " surface");
  }
  FContext = cairo_create(FSurface);
}

Canvas::~Canvas() {
  cairo_destroy(FContext);
  cairo_surface_destroy(FSurface);
}

std::uint32_t* Canvas::Row(int y) {
  cairo_surface_flush(FSurface);
  // The stride counts bytes, so it is applied before the cast. Neither coordinate is checked here.
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(FSurface) +
                                          static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(FSurface));
}

Rgb Canvas::Pixel(int x, int y) {
  const std::uint32_t p = Row(y)[x];
  return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p)};
}

void Canvas::SetPixel(int x, int y, Rgb c) {
  Row(y)[x] = 0xff000000u | std::uint32_t{c.R} << 16 | std::uint32_t{c.G} << 8 | c.B;
  cairo_surface_mark_dirty_rectangle(FSurface, x, y, 1, 1);
}

tk::TBitmap Canvas::Cut(const Rect& area) {
  // This check keeps the unchecked Pixel reads below inside the surface.
  if (!Rect{0, 0, FWidth, FHeight}.Contains(area)) throw std::out_of_range("Canvas::Cut: area outside the canvas");
  tk::TBitmap out(area.Width, area.Height);
  for (int y = 0; y < area.Height; ++y)
    for (int x = 0; x < area.Width; ++x) out.SetPixel(x, y, Pixel(area.Left + x, area.Top + y).Color());
  return out;
}

}  // namespace artgen
