// SPDX-License-Identifier: MIT
#include "support/x11test/Screenshot.h"

#include <X11/Xutil.h>
#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

#include "support/x11test/WindowQueries.h"
#include "toolkit/x11/PixelLayout.h"
#include "toolkit/x11/X11Errors.h"

namespace x11test {

RgbImage CaptureRoot(TestDisplay& display, const tk::TRect& area) {
  const tk::TRect clipped = area.Intersect({0, 0, display.ScreenWidth(), display.ScreenHeight()});
  if (clipped.IsEmpty()) return {};
  tk::TXErrorTrap trap(display);
  XImage* image = XGetImage(display, display.Root(), clipped.Left, clipped.Top, static_cast<unsigned>(clipped.Width()),
                            static_cast<unsigned>(clipped.Height()), AllPlanes, ZPixmap);
  if (!image) return {};
  const Visual* visual = DefaultVisual(display.Get(), DefaultScreen(display.Get()));
  const tk::TPixelLayout layout(visual->red_mask, visual->green_mask, visual->blue_mask);
  RgbImage result{clipped.Width(), clipped.Height(), {}};
  result.Pixels.resize(static_cast<std::size_t>(result.Width) * result.Height);
  for (int y = 0; y < result.Height; ++y) {
    for (int x = 0; x < result.Width; ++x) {
      result.Pixels[static_cast<std::size_t>(y) * result.Width + x] = layout.Colour(XGetPixel(image, x, y));
    }
  }
  XDestroyImage(image);
  return result;
}

RgbImage CaptureWindow(TestDisplay& display, Window window) {
  auto g = QueryGeometry(display, window);
  if (!g) return {};
  return CaptureRoot(display, tk::TRect::FromBounds(g->X, g->Y, g->Width, g->Height));
}

void WritePng(const RgbImage& image, const std::string& path) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) throw std::runtime_error("cannot write " + path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error("cannot write " + path + ": out of memory");
  }
  std::vector<png_byte> row(static_cast<std::size_t>(image.Width) * 3);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("cannot write " + path + ": libpng failed");
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.Width), static_cast<png_uint_32>(image.Height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.Height; ++y) {
    for (int x = 0; x < image.Width; ++x) {
      const std::uint32_t c = image.Pixel(x, y);
      row[static_cast<std::size_t>(x) * 3] = static_cast<png_byte>(c >> 16);
      row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<png_byte>(c >> 8);
      row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<png_byte>(c);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
}

}  // namespace x11test
