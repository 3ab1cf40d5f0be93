// SPDX-License-Identifier: MIT
// The icons of the message box, drawn rather than loaded: a red disc with a white cross for a
// stop, a blue disc with a white "i" for information. Edges are smoothed against `background`.
#pragma once

#include <cstdint>
#include <span>

#include "toolkit/Backend.h"
#include "toolkit/Types.h"

namespace tk {

inline constexpr TColor kStopIconRed = 0xD42A20;
inline constexpr TColor kInformationIconBlue = 0x1E6FD9;

// `pixels` holds size * size pixels 0x00RRGGBB, rows top to bottom.
void PaintMessageIcon(std::span<std::uint32_t> pixels, int size, TMessageIcon icon, TColor background);

}  // namespace tk
