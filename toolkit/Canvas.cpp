// SPDX-License-Identifier: MIT
#include "toolkit/Canvas.h"

#include <algorithm>
#include <cstdint>

namespace tk {

// Draws fills and pictures, given in a control's coordinates, into a target bitmap. Each drawing
// method shifts its rectangle by the origin, cuts it to the clip and returns with FTouched
// unchanged if nothing is left; the line methods get this through FillRect. The constructor cuts
// the clip to the bitmap, which keeps the row and column access in range.
TCanvas::TCanvas(TBitmap& target, TPoint origin, TRect clip)
    : FTarget(target), FOrigin(origin), FClip(clip.Intersect({0, 0, target.Width(), target.Height()})) {}

void TCanvas::FillRect(const TRect& rect, TColor colour) {
  const TRect r = rect.Offset(FOrigin.X, FOrigin.Y).Intersect(FClip);
  if (r.IsEmpty()) return;
  FTouched = true;
  for (int y = r.Top; y < r.Bottom; ++y) std::fill(FTarget.Row(y) + r.Left, FTarget.Row(y) + r.Right, colour);
}

void TCanvas::Draw(int x, int y, const TBitmap& picture) {
  const TRect place = TRect::FromBounds(x + FOrigin.X, y + FOrigin.Y, picture.Width(), picture.Height());
  const TRect r = place.Intersect(FClip);
  if (r.IsEmpty()) return;
  FTouched = true;
  for (int ty = r.Top; ty < r.Bottom; ++ty) {
    // Where the clip cuts off the left or top, the source start moves along: placed at -3 with a
    // clip from 0, copying begins at column 3.
    const std::uint32_t* from = picture.Row(ty - place.Top) + (r.Left - place.Left);
    std::copy(from, from + r.Width(), FTarget.Row(ty) + r.Left);
  }
}

void TCanvas::StretchDraw(const TRect& rect, const TBitmap& picture) {
  if (picture.Empty() || rect.IsEmpty()) return;
  const TRect place = rect.Offset(FOrigin.X, FOrigin.Y);
  const TRect r = place.Intersect(FClip);
  if (r.IsEmpty()) return;
  FTouched = true;
  // Each target pixel takes the source pixel under its centre.
  const std::int64_t pw = picture.Width(), ph = picture.Height();
  const std::int64_t rw = place.Width(), rh = place.Height();
  for (int ty = r.Top; ty < r.Bottom; ++ty) {
    // Stretching 2 rows over 4 gives 1, 3, 5, 7 times 2 / 8, so rows 0, 0, 1, 1; the result stays
    // below ph.
    const auto sy = static_cast<int>(((2 * (ty - place.Top) + 1) * ph) / (2 * rh));
    const std::uint32_t* from = picture.Row(sy);
    std::uint32_t* to = FTarget.Row(ty);
    for (int tx = r.Left; tx < r.Right; ++tx) {
      to[tx] = from[((2 * (tx - place.Left) + 1) * pw) / (2 * rw)];
    }
  }
}

void TCanvas::HorizontalLine(int x0, int x1, int y, TColor colour) { FillRect({x0, y, x1, y + 1}, colour); }

void TCanvas::VerticalLine(int x, int y0, int y1, TColor colour) { FillRect({x, y0, x + 1, y1}, colour); }

}  // namespace tk
