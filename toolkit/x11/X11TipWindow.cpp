// SPDX-License-Identifier: MIT
#include "toolkit/x11/X11TipWindow.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

#include <algorithm>

#include "toolkit/x11/PixelLayout.h"
#include "toolkit/x11/X11Properties.h"
#include "toolkit/x11/XftText.h"

namespace tk {

namespace {

// Shows a one-line tip in a window that is created once and reused. Each Show measures the text,
// fits the position to the screen, draws border, face and text into a new pixmap and installs that
// as the window's background. The constructor sets the input shape, hints and window type before
// the first map. Hide only unmaps, so the last picture lives until the next Show or the
// destructor. FMapped tracks whether the window is up, and both methods flush so that the change
// does not wait for later requests.
constexpr double kFontPixels = 12.0;  // as the message box's text
constexpr int kPaddingX = 6;
constexpr int kPaddingY = 3;
constexpr TColor kFace = 0xFFFFE1;  // the pale yellow of tips
constexpr TColor kBorder = 0x767676;
constexpr TColor kTextColour = clWindowText;

}  // namespace

TX11TipWindow::TX11TipWindow(Display* display, const TXAtoms& atoms, std::string_view programName)
    : FDisplay(display), FAtoms(atoms), FScreen(DefaultScreen(display)) {
  FText = std::make_unique<TXftText>(display, FScreen, kFontPixels);
  XSetWindowAttributes a{};
  a.override_redirect = True;
  a.save_under = True;  // a hint: a server that keeps what lies beneath spares it a repaint
  a.border_pixel = 0;
  a.background_pixmap = None;
  // X refuses a zero size, so 1 x 1 stands in until Show sets the real one. Depth and visual come
  // from the root window and so match the default depth and visual the pictures use.
  FWindow = XCreateWindow(display, RootWindow(display, FScreen), 0, 0, 1, 1, 0, CopyFromParent, InputOutput,
                          CopyFromParent, CWOverrideRedirect | CWSaveUnder | CWBorderPixel | CWBackPixmap, &a);
  int event = 0, error = 0;
  // Shape is an optional extension; without it the window keeps its normal input region. Setting a
  // list of no rectangles makes that region empty.
  if (XShapeQueryExtension(display, &event, &error)) {
    XShapeCombineRectangles(display, FWindow, ShapeInput, 0, 0, nullptr, 0, ShapeSet, Unsorted);
  }
  SetWindowClass(display, FWindow, programName);
  SetInputHint(display, FWindow, false);
  const Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
  const Atom tooltip = XInternAtom(display, "_NET_WM_WINDOW_TYPE_TOOLTIP", False);
  XChangeProperty(display, FWindow, type, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&tooltip), 1);
  FGC = XCreateGC(display, FWindow, 0, nullptr);
}

TX11TipWindow::~TX11TipWindow() {
  FText.reset();  // its drawing surface refers to the picture
  if (FGC) XFreeGC(FDisplay, FGC);
  if (FPicture) XFreePixmap(FDisplay, FPicture);
  XDestroyWindow(FDisplay, FWindow);
}

void TX11TipWindow::Show(std::string_view utf8, TPoint screen) {
  // The padding also keeps the picture from having a zero side: without a font both measures are 0
  // and 12 x 6 remains.
  const int width = FText->Width(utf8) + 2 * kPaddingX;
  const int height = FText->LineHeight() + 2 * kPaddingY;
  const int screenWidth = DisplayWidth(FDisplay, FScreen), screenHeight = DisplayHeight(FDisplay, FScreen);
  // The inner min pulls the tip back from the far edge: 112 wide and asked for at 1900 on a screen
  // of 1920, it goes to 1808. The outer max wins when the tip is larger than the screen, so its
  // beginning stays visible.
  const int x = std::max(0, std::min(screen.X, screenWidth - width));
  const int y = std::max(0, std::min(screen.Y, screenHeight - height));

  const Visual* visual = DefaultVisual(FDisplay, FScreen);
  // Core X drawing takes pixel values of the visual, so the two fill colours are converted; the
  // text colour goes to Xft as it is.
  const TPixelLayout layout(visual->red_mask, visual->green_mask, visual->blue_mask);
  const Pixmap picture = XCreatePixmap(FDisplay, FWindow, static_cast<unsigned>(width), static_cast<unsigned>(height),
                                       static_cast<unsigned>(DefaultDepth(FDisplay, FScreen)));
  XSetForeground(FDisplay, FGC, layout.Pixel(kBorder));
  XFillRectangle(FDisplay, picture, FGC, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height));
  // The face is inset by one pixel on each side, which leaves the first fill showing as the
  // border.
  XSetForeground(FDisplay, FGC, layout.Pixel(kFace));
  XFillRectangle(FDisplay, picture, FGC, 1, 1, static_cast<unsigned>(width - 2), static_cast<unsigned>(height - 2));
  FText->Draw(picture, kPaddingX, kPaddingY + FText->Ascent(), utf8, kTextColour);
  XSetWindowBackgroundPixmap(FDisplay, FWindow, picture);
  // Freed only now, after the text has been drawn into the new one.
  if (FPicture) XFreePixmap(FDisplay, FPicture);
  FPicture = picture;

  SetWindowName(FDisplay, FAtoms, FWindow, utf8);
  XMoveResizeWindow(FDisplay, FWindow, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height));
  if (!FMapped) XMapRaised(FDisplay, FWindow);
  XRaiseWindow(FDisplay, FWindow);
  // A new background does not repaint a window that is already mapped; clearing it does, so a
  // second Show without Hide displays the new text.
  XClearWindow(FDisplay, FWindow);
  FMapped = true;
  XFlush(FDisplay);
}

void TX11TipWindow::Hide() {
  if (!FMapped) return;
  XUnmapWindow(FDisplay, FWindow);
  FMapped = false;
  XFlush(FDisplay);
}

}  // namespace tk
