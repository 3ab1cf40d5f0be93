// SPDX-License-Identifier: MIT
#pragma once
// Uncompressed 24-bit Windows bitmaps (BITMAPINFOHEADER, BI_RGB, bottom-up rows padded to four
// bytes): the format the toolbar pictures and the window icon are stored in.
#include <cstdint>
#include <span>
#include <vector>

#include "tools/artgen/RgbImage.h"

namespace artgen {

std::vector<std::uint8_t> EncodeBmp(const RgbImage& image);

// Throws std::runtime_error naming what is wrong for anything but the format above.
RgbImage DecodeBmp(std::span<const std::uint8_t> bytes);

}  // namespace artgen
