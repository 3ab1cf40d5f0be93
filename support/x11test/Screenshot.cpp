// SPDX-License-Identifier: MIT
#include "support/x11test/Screenshot.h"

#include <X11/Xutil.h>

#include "support/x11test/WindowQueries.h"
#include "toolkit/x11/PixelLayout.h"
#include "toolkit/x11/X11Errors.h"

namespace x11test {

namespace {

// How the screen's pixel values are to be read: by the default visual, or where that is no
// TrueColor one (an 8-bit PseudoColor screen), by the TrueColor visual of the same depth that
// the program's windows then use.
tk::TPixelLayout ScreenLayout(TestDisplay& display) {
  const int screen = DefaultScreen(display.Get());
  const Visual* visual = DefaultVisual(display.Get(), screen);
  if (visual->c_class != TrueColor && visual->c_class != DirectColor) {
    XVisualInfo wanted{};
    wanted.screen = screen;
    wanted.depth = DefaultDepth(display.Get(), screen);
    wanted.c_class = TrueColor;
    int count = 0;
    if (XVisualInfo* found =
            XGetVisualInfo(display, VisualScreenMask | VisualDepthMask | VisualClassMask, &wanted, &count)) {
      const tk::TPixelLayout layout(found[0].red_mask, found[0].green_mask, found[0].blue_mask);
      XFree(found);
      return layout;
    }
  }
  return tk::TPixelLayout(visual->red_mask, visual->green_mask, visual->blue_mask);
}

}  // namespace

tk::TBitmap CaptureRoot(TestDisplay& display, const tk::TRect& area) {
  const tk::TRect clipped = area.Intersect({0, 0, display.ScreenWidth(), display.ScreenHeight()});
  if (clipped.IsEmpty()) return {};
  tk::TXErrorTrap trap(display);
  XImage* image = XGetImage(display, display.Root(), clipped.Left, clipped.Top, static_cast<unsigned>(clipped.Width()),
                            static_cast<unsigned>(clipped.Height()), AllPlanes, ZPixmap);
  if (!image) return {};
  const tk::TPixelLayout layout = ScreenLayout(display);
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
