// SPDX-License-Identifier: MIT
// Drawing onto a windowed control's pixel buffer, in the coordinates of the control being
// painted (origin and clip set by the core before each Paint).
#pragma once

#include "toolkit/Bitmap.h"
#include "toolkit/Types.h"

namespace tk {

class TCanvas {
 public:
  TCanvas(TBitmap& target, TPoint origin, TRect clip);

  void FillRect(const TRect& rect, TColor colour);
  void Draw(int x, int y, const TBitmap& picture);              // 1:1, clipped
  void StretchDraw(const TRect& rect, const TBitmap& picture);  // nearest pixel, clipped
  void HorizontalLine(int x0, int x1, int y, TColor colour);    // x0 <= x < x1
  void VerticalLine(int x, int y0, int y1, TColor colour);      // y0 <= y < y1

  // Whether anything was drawn: a windowed control whose Paint draws nothing (the GL panel)
  // has no pixels put over its native window.
  bool Touched() const { return FTouched; }

 private:
  TBitmap& FTarget;
  TPoint FOrigin;
  TRect FClip;  // in target coordinates
  bool FTouched = false;
};

}  // namespace tk
