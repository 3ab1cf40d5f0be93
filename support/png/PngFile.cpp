// SPDX-License-Identifier: MIT
#include "support/png/PngFile.h"

#include <cairo.h>

#include <memory>
#include <stdexcept>
#include <string>

void WritePng(const tk::TBitmap& image, const std::filesystem::path& path) {
  if (image.Empty()) throw std::runtime_error("cannot write " + path.string() + ": the picture is empty");
  // cairo's RGB24 is the bitmap's own layout: a 32-bit word per pixel, 0x??RRGGBB, rows top to
  // bottom, so the pixels are lent to cairo as they are. It reads them only.
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, image.Width());
  if (stride != image.Width() * 4) throw std::logic_error("cairo pads RGB24 rows");
  auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.Row(0)));
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_for_data(data, CAIRO_FORMAT_RGB24, image.Width(), image.Height(), stride),
      &cairo_surface_destroy);
  const cairo_status_t status = cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS
                                    ? cairo_surface_write_to_png(surface.get(), path.c_str())
                                    : cairo_surface_status(surface.get());
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + path.string() + ": " + cairo_status_to_string(status));
  }
}
