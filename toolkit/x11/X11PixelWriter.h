// SPDX-License-Identifier: MIT
// Putting 0x00RRGGBB pixel buffers onto drawables of one visual. Where the visual stores pixels
// as we do (32 bits, 8-8-8, our byte order) the buffer goes out as it is; otherwise each pixel
// is converted first.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>

#include "toolkit/Types.h"
#include "toolkit/x11/PixelLayout.h"

namespace tk {

class TXPixelWriter {
 public:
  TXPixelWriter(Display* display, Visual* visual, int depth);
  ~TXPixelWriter();
  TXPixelWriter(const TXPixelWriter&) = delete;
  TXPixelWriter& operator=(const TXPixelWriter&) = delete;

  // Copies `area` of the width x height buffer (clipped to it) to (dest + area's offset from
  // the buffer's origin) on `drawable`, which must have this writer's depth.
  void Put(Drawable drawable, const std::uint32_t* pixels, int width, int height, const TRect& area, TPoint dest);
  const TPixelLayout& Layout() const { return FLayout; }

 private:
  GC GraphicsContext(Drawable drawable);

  Display* FDisplay;
  Visual* FVisual;
  int FDepth;
  TPixelLayout FLayout;
  bool FDirect;
  GC FGC = nullptr;
};

}  // namespace tk
