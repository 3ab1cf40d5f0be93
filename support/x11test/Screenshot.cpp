// SPDX-License-Identifier: MIT
#include "support/x11test/Screenshot.h"

#include <X11/Xutil.h>

#include "support/x11test/WindowQueries.h"
#include "toolkit/x11/PixelLayout.h"
#include "toolkit/x11/X11Errors.h"

namespace x11test {

tk::TBitmap CaptureRoot(TestDisplay& display, const tk::TRect& area) {
  const tk::TRect clipped = area.Intersect({0, 0, display.ScreenWidth(), display.ScreenHeight()});
  if (clipped.IsEmpty()) return {};
  tk::TXErrorTrap trap(display);
  XImage* image = XGetImage(display, display.Root(), clipped.Left, clipped.Top, static_cast<unsigned>(clipped.Width()),
                            static_cast<unsigned>(clipped.Height()), AllPlanes, ZPixmap);
  if (!image) return {};
  const Visual* visual = DefaultVisual(display.Get(), DefaultScreen(display.Get()));
  const tk::TPixelLayout layout(visual->red_mask, visual->green_mask, visual->blue_mask);
  tk::TBitmap result(clipped.Width(), clipped.Height());
  for (int y = 0; y < result.Height(); ++y) {
    for (int x = 0; x < result.Width(); ++x) result.SetPixel(x, y, layout.Colour(XGetPixel(image, x, y)));
  }
  XDestroyImage(image);
  return result;
}

tk::TBitmap CaptureWindow(TestDisplay& display, Window window) {
  auto g = QueryGeometry(display, window);
  if (!g) return {};
  return CaptureRoot(display, tk::TRect::FromBounds(g->X, g->Y, g->Width, g->Height));
}

}  // namespace x11test
