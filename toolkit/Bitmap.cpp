// SPDX-License-Identifier: MIT
#include "toolkit/Bitmap.h"

#include <algorithm>

namespace tk {

// Sizing refills the whole buffer. Negative sides count as 0, and a 0 x 7 picture becomes 0 x 0,
// equal to a default one.
TBitmap::TBitmap(int width, int height, TColor fill) { SetSize(width, height, fill); }

void TBitmap::SetSize(int width, int height, TColor fill) {
  FWidth = std::max(width, 0);
  FHeight = std::max(height, 0);
  FPixels.assign(static_cast<std::size_t>(FWidth) * static_cast<std::size_t>(FHeight), fill);
  if (FPixels.empty()) FWidth = FHeight = 0;
}

}  // namespace tk
