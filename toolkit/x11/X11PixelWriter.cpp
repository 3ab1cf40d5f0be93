// SPDX-License-Identifier: MIT
#include "toolkit/x11/X11PixelWriter.h"

#include <X11/Xutil.h>

#include <bit>
#include <cstdlib>
#include <memory>

namespace tk {

namespace {

// Sends 32-bit pixel buffers to X drawables along one of two paths, chosen once in the
// constructor. When the server stores pixels just as the buffer does, Put wraps the caller's
// memory in an XImage and sends it unconverted; otherwise it builds a temporary image of the
// clipped area and converts each pixel through FLayout. Both paths share the clipping and one
// graphics context, made on first use and kept until destruction. BitsPerPixel gives the storage
// size, which can exceed the depth (24 is commonly stored in 32 bits); an unlisted depth yields 0
// and so rules out the direct path.
int BitsPerPixel(Display* display, int depth) {
  int count = 0;
  XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
  int bits = 0;
  for (int i = 0; i < count; ++i) {
    if (formats[i].depth == depth) bits = formats[i].bits_per_pixel;
  }
  if (formats) XFree(formats);
  return bits;
}

struct TImageDeleter {
  void operator()(XImage* image) const { XDestroyImage(image); }
};

}  // namespace

TXPixelWriter::TXPixelWriter(Display* display, Visual* visual, int depth)
    : FDisplay(display),
      FVisual(visual),
      FDepth(depth),
      FLayout(visual->red_mask, visual->green_mask, visual->blue_mask) {
  // The byte order belongs to the server, which may run on another machine, so it is compared with
  // this host's at run time.
  const int hostOrder = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
  FDirect = FLayout.IsRgb888() && BitsPerPixel(display, depth) == 32 && ImageByteOrder(display) == hostOrder;
}

TXPixelWriter::~TXPixelWriter() {
  if (FGC) XFreeGC(FDisplay, FGC);
}

GC TXPixelWriter::GraphicsContext(Drawable drawable) {
  // A context works with any drawable of the same root and depth as the one it was created for, so
  // the first drawable's context serves the later ones.
  if (!FGC) FGC = XCreateGC(FDisplay, drawable, 0, nullptr);
  return FGC;
}

void TXPixelWriter::Put(Drawable drawable, const std::uint32_t* pixels, int width, int height, const TRect& area,
                        TPoint dest) {
  // Clipping does not shift what remains: an area from -5 to 20 across a buffer 10 wide leaves 0
  // to 10, still placed relative to the buffer's origin.
  const TRect src = area.Intersect({0, 0, width, height});
  if (src.IsEmpty() || !pixels) return;
  GC gc = GraphicsContext(drawable);
  if (FDirect) {
    // XPutImage only reads the data; the image is a view of the caller's buffer.
    XImage* image = XCreateImage(FDisplay, FVisual, static_cast<unsigned>(FDepth), ZPixmap, 0,
                                 reinterpret_cast<char*>(const_cast<std::uint32_t*>(pixels)),
                                 static_cast<unsigned>(width), static_cast<unsigned>(height), 32, 0);
    if (!image) return;
    XPutImage(FDisplay, drawable, gc, image, src.Left, src.Top, dest.X + src.Left, dest.Y + src.Top,
              static_cast<unsigned>(src.Width()), static_cast<unsigned>(src.Height()));
    // XDestroyImage would free the data as well, and these pixels belong to the caller.
    image->data = nullptr;
    XDestroyImage(image);
    return;
  }
  std::unique_ptr<XImage, TImageDeleter> image(XCreateImage(FDisplay, FVisual, static_cast<unsigned>(FDepth), ZPixmap,
                                                            0, nullptr, static_cast<unsigned>(src.Width()),
                                                            static_cast<unsigned>(src.Height()), 32, 0));
  if (!image) return;
  // XDestroyImage frees the data with free().
  image->data = static_cast<char*>(std::malloc(static_cast<std::size_t>(image->bytes_per_line) * src.Height()));
  if (!image->data) return;
  for (int y = 0; y < src.Height(); ++y) {
    // Buffer rows lie `width` pixels apart: with width 10, src.Top 2 and src.Left 3, the row for y
    // = 1 starts at pixel 33.
    const std::uint32_t* row = pixels + static_cast<std::size_t>(src.Top + y) * width + src.Left;
    for (int x = 0; x < src.Width(); ++x) XPutPixel(image.get(), x, y, FLayout.Pixel(row[x]));
  }
  // This image holds the clipped area alone, so its source offset is 0, 0 where the direct path
  // needs src.Left, src.Top.
  XPutImage(FDisplay, drawable, gc, image.get(), 0, 0, dest.X + src.Left, dest.Y + src.Top,
            static_cast<unsigned>(src.Width()), static_cast<unsigned>(src.Height()));
}

}  // namespace tk
