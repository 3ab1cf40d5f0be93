// SPDX-License-Identifier: MIT
// Where the red, green and blue channels sit in a TrueColor pixel value, and the conversion
// between such pixels and our 0x00RRGGBB colours.
#pragma once

#include "toolkit/Types.h"

namespace tk {

class TPixelLayout {
 public:
  TPixelLayout(unsigned long redMask, unsigned long greenMask, unsigned long blueMask);

  unsigned long Pixel(TColor colour) const;  // each channel scaled to the width of its mask
  TColor Colour(unsigned long pixel) const;  // each channel scaled back to 8 bits
  bool IsRgb888() const;                     // our own layout: no conversion needed

 private:
  struct TChannel {
    int Shift = 0;
    int Bits = 0;
  };
  static TChannel FromMask(unsigned long mask);
  static unsigned long Encode(unsigned value8, TChannel channel);
  static unsigned Decode(unsigned long pixel, TChannel channel);

  TChannel FRed, FGreen, FBlue;
};

}  // namespace tk
