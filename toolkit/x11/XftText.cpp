// SPDX-License-Identifier: MIT
#include "toolkit/x11/XftText.h"

#include <X11/Xft/Xft.h>

namespace tk {

// Opens one font for the object's lifetime, then measures text and draws it with that font. The
// constructor tries the families in order and keeps the first that opens; the methods test FFont,
// so a failed open shows up as zero sizes and no output. Draw keeps one Xft surface and rebinds it
// only when the drawable changes, so successive lines on the same drawable share it.
TXftText::TXftText(Display* display, int screen, double pixelSize) : FDisplay(display), FScreen(screen) {
  for (const char* family : {"DejaVu Sans", "sans-serif"}) {
    FFont =
        XftFontOpen(display, screen, FC_FAMILY, FcTypeString, family, FC_PIXEL_SIZE, FcTypeDouble, pixelSize, nullptr);
    if (FFont) break;
  }
}

TXftText::~TXftText() {
  if (FDraw) XftDrawDestroy(FDraw);
  if (FFont) XftFontClose(FDisplay, FFont);
}

int TXftText::Width(std::string_view utf8) const {
  if (!FFont || utf8.empty()) return 0;
  XGlyphInfo extents{};
  XftTextExtentsUtf8(FDisplay, FFont, reinterpret_cast<const FcChar8*>(utf8.data()), static_cast<int>(utf8.size()),
                     &extents);
  // The advance rather than the inked width, so trailing spaces count.
  return extents.xOff;
}

int TXftText::Ascent() const { return FFont ? FFont->ascent : 0; }

int TXftText::LineHeight() const { return FFont ? FFont->ascent + FFont->descent : 0; }

void TXftText::Draw(Drawable drawable, int x, int y, std::string_view utf8, TColor colour) {
  if (!FFont || utf8.empty()) return;
  if (!FDraw || FDrawable != drawable) {
    // Once the surface is rebound, nothing here refers to the earlier drawable, and its owner can
    // free it.
    if (FDraw) XftDrawDestroy(FDraw);
    FDraw = XftDrawCreate(FDisplay, drawable, DefaultVisual(FDisplay, FScreen), DefaultColormap(FDisplay, FScreen));
    FDrawable = drawable;
    if (!FDraw) return;
  }
  // Render channels have 16 bits; multiplying by 257 repeats the byte, so 0x80 becomes 0x8080 and
  // 0xFF the full 0xFFFF.
  XRenderColor render{static_cast<unsigned short>(((colour >> 16) & 0xFF) * 257),
                      static_cast<unsigned short>(((colour >> 8) & 0xFF) * 257),
                      static_cast<unsigned short>((colour & 0xFF) * 257), 0xFFFF};
  XftColor xft{};
  if (!XftColorAllocValue(FDisplay, DefaultVisual(FDisplay, FScreen), DefaultColormap(FDisplay, FScreen), &render,
                          &xft))
    return;
  XftDrawStringUtf8(FDraw, &xft, FFont, x, y, reinterpret_cast<const FcChar8*>(utf8.data()),
                    static_cast<int>(utf8.size()));
  XftColorFree(FDisplay, DefaultVisual(FDisplay, FScreen), DefaultColormap(FDisplay, FScreen), &xft);
}

}  // namespace tk
