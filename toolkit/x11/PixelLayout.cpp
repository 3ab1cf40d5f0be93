// SPDX-License-Identifier: MIT
#include "toolkit/x11/PixelLayout.h"

namespace tk {

// Breaks each channel mask into a shift and a bit count once, at construction, so that Pixel and
// Colour only scale and shift. Both directions round to the nearest value, and a channel with an
// empty mask encodes and decodes as 0.
TPixelLayout::TPixelLayout(unsigned long redMask, unsigned long greenMask, unsigned long blueMask)
    : FRed(FromMask(redMask)), FGreen(FromMask(greenMask)), FBlue(FromMask(blueMask)) {}

TPixelLayout::TChannel TPixelLayout::FromMask(unsigned long mask) {
  TChannel c;
  if (mask == 0) return c;
  while (!(mask & 1)) {
    mask >>= 1;
    ++c.Shift;
  }
  while (mask & 1) {
    mask >>= 1;
    ++c.Bits;
  }
  return c;
}

unsigned long TPixelLayout::Encode(unsigned value8, TChannel channel) {
  if (channel.Bits == 0) return 0;
  unsigned long top = (1ul << channel.Bits) - 1;
  // Adding 127 rounds to nearest: for 5 bits top is 31, so 128 gives (3968 + 127) / 255 = 16.
  return ((value8 * top + 127) / 255) << channel.Shift;
}

unsigned TPixelLayout::Decode(unsigned long pixel, TChannel channel) {
  if (channel.Bits == 0) return 0;
  unsigned long top = (1ul << channel.Bits) - 1;
  unsigned long v = (pixel >> channel.Shift) & top;
  // The way back rounds too: 16 of 31 gives (4080 + 15) / 31 = 132, not 128.
  return static_cast<unsigned>((v * 255 + top / 2) / top);
}

unsigned long TPixelLayout::Pixel(TColor colour) const {
  return Encode((colour >> 16) & 0xFF, FRed) | Encode((colour >> 8) & 0xFF, FGreen) | Encode(colour & 0xFF, FBlue);
}

TColor TPixelLayout::Colour(unsigned long pixel) const {
  return (Decode(pixel, FRed) << 16) | (Decode(pixel, FGreen) << 8) | Decode(pixel, FBlue);
}

bool TPixelLayout::IsRgb888() const {
  return FRed.Shift == 16 && FRed.Bits == 8 && FGreen.Shift == 8 && FGreen.Bits == 8 && FBlue.Shift == 0 &&
         FBlue.Bits == 8;
}

}  // namespace tk
