// SPDX-License-Identifier: MIT
// The _NET_WM_ICON property: for each picture its width, its height, then its pixels as
// opaque ARGB, one 32-bit cardinal each. Xlib passes format-32 data as C longs, so the
// cardinals are unsigned longs whatever their width.
#pragma once

#include <span>
#include <vector>

namespace tk {

class TBitmap;

// Null and empty pictures are left out.
std::vector<unsigned long> PackWindowIcons(std::span<const TBitmap* const> icons);

}  // namespace tk
