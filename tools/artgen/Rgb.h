// SPDX-License-Identifier: MIT
#pragma once
// A colour as three bytes, for the generator's shading and its colour tables; pictures hold the
// toolkit's 0x00RRGGBB words (tk::TBitmap), converted at the canvas.
#include <cstdint>

#include "toolkit/Types.h"

namespace artgen {

struct Rgb {
  std::uint8_t R = 0;
  std::uint8_t G = 0;
  std::uint8_t B = 0;
  constexpr bool operator==(const Rgb&) const = default;

  constexpr tk::TColor Color() const { return tk::TColor{R} << 16 | tk::TColor{G} << 8 | B; }
  static constexpr Rgb Of(tk::TColor c) {
    return {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8), static_cast<std::uint8_t>(c)};
  }
};

}  // namespace artgen
