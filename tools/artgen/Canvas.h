// SPDX-License-Identifier: MIT
#pragma once
// An opaque 24-bit cairo image surface with its drawing context, plus direct pixel access for the
// shading that cairo cannot do (spheres, relief).
#include <cairo.h>

#include <cstdint>

#include "toolkit/Bitmap.h"
#include "tools/artgen/Rect.h"
#include "tools/artgen/Rgb.h"

namespace artgen {

class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  cairo_t* Context() const { return FContext; }
  cairo_surface_t* Surface() const { return FSurface; }  // e.g. as a source for another canvas

  // Pixel access sees everything drawn so far; SetPixel marks the surface changed for cairo.
  Rgb Pixel(int x, int y);
  void SetPixel(int x, int y, Rgb colour);

  // What is drawn so far, as a picture.
  tk::TBitmap Cut(const Rect& area);
  tk::TBitmap Image() { return Cut({0, 0, FWidth, FHeight}); }

 private:
  std::uint32_t* Row(int y);

  int FWidth;
  int FHeight;
  cairo_surface_t* FSurface;
  cairo_t* FContext;
};

}  // namespace artgen
