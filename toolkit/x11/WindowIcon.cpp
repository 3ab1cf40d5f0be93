// SPDX-License-Identifier: MIT
#include "toolkit/x11/WindowIcon.h"

#include "toolkit/Bitmap.h"

namespace tk {

// Appends each usable picture to one flat array, rows from y = 0 down, and sets the top byte to
// 0xFF whatever the bitmap holds there; a 16 x 16 picture takes 258 entries.
std::vector<unsigned long> PackWindowIcons(std::span<const TBitmap* const> icons) {
  std::vector<unsigned long> cardinals;
  for (const TBitmap* icon : icons) {
    if (!icon || icon->Empty()) continue;
    cardinals.push_back(static_cast<unsigned long>(icon->Width()));
    cardinals.push_back(static_cast<unsigned long>(icon->Height()));
    for (int y = 0; y < icon->Height(); ++y) {
      const std::uint32_t* row = icon->Row(y);
      for (int x = 0; x < icon->Width(); ++x) cardinals.push_back(0xFF000000ul | (row[x] & 0xFFFFFFul));
    }
  }
  return cardinals;
}

}  // namespace tk
