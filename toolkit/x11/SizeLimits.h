// SPDX-License-Identifier: MIT
// Client-size limits of a top-level window, where a zero component means no limit.
#pragma once

#include <algorithm>

#include "toolkit/Types.h"

namespace tk {

// The size nearest to `size` within the limits; a maximum below the minimum yields the minimum.
inline TSize ClampToLimits(TSize size, TSize minimum, TSize maximum) {
  auto clamp = [](int v, int lo, int hi) {
    if (hi > 0) v = std::min(v, hi);
    return std::max(v, lo);
  };
  return {clamp(size.Width, minimum.Width, maximum.Width), clamp(size.Height, minimum.Height, maximum.Height)};
}

}  // namespace tk
