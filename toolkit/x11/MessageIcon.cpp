// SPDX-License-Identifier: MIT
#include "toolkit/x11/MessageIcon.h"

#include <cmath>

namespace tk {

namespace {

// Paints an icon by asking ColourAt for the colour at sixteen points spread over each pixel and
// averaging them, which smooths the edges. The shapes are described on a disc of radius 1, so one
// description serves every size. There y grows downwards, as the pixel rows do.
constexpr int kSamples = 4;  // per axis, for the smoothing

// What covers point (x, y) of a unit icon centred on (0, 0) with radius 1.
TColor ColourAt(double x, double y, TMessageIcon icon, TColor background) {
  if (x * x + y * y > 1.0) return background;
  const TColor disc = icon == TMessageIcon::miStop ? kStopIconRed : kInformationIconBlue;
  if (icon == TMessageIcon::miStop) {
    // Two strokes along the diagonals, each 0.2 wide and reaching 0.45 from the centre.
    const double along1 = (x + y) / std::sqrt(2.0), across1 = (x - y) / std::sqrt(2.0);
    const double along2 = (x - y) / std::sqrt(2.0), across2 = (x + y) / std::sqrt(2.0);
    // Point (0.3, 0.3) lies 0.42 along the first diagonal and 0 across it, so it is white; (0.4,
    // 0.4) lies 0.57 along it, past the stroke's end, and takes the disc's colour.
    const bool stroke1 = std::fabs(across1) <= 0.1 && std::fabs(along1) <= 0.45;
    const bool stroke2 = std::fabs(across2) <= 0.1 && std::fabs(along2) <= 0.45;
    return stroke1 || stroke2 ? clWhite : disc;
  }
  // The dot ends at y = -0.33 and the bar starts at -0.2, which leaves a blue gap between them.
  const bool dot = x * x + (y + 0.45) * (y + 0.45) <= 0.12 * 0.12;
  const bool bar = std::fabs(x) <= 0.1 && y >= -0.2 && y <= 0.55;
  return dot || bar ? clWhite : disc;
}

}  // namespace

void PaintMessageIcon(std::span<std::uint32_t> pixels, int size, TMessageIcon icon, TColor background) {
  // The cast makes the product a size_t, so a large size does not overflow int. A buffer too small
  // is left untouched.
  if (size <= 0 || pixels.size() < static_cast<std::size_t>(size) * size) return;
  const double half = size / 2.0;
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      unsigned r = 0, g = 0, b = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          // Takes the middle of each quarter of the pixel. With size 32 the samples run from
          // (0.125 - 16) / 16 = -0.992 to +0.992, evenly about the centre.
          double x = (px + (sx + 0.5) / kSamples - half) / half;
          double y = (py + (sy + 0.5) / kSamples - half) / half;
          TColor c = ColourAt(x, y, icon, background);
          r += (c >> 16) & 0xFF;
          g += (c >> 8) & 0xFF;
          b += c & 0xFF;
        }
      }
      constexpr unsigned n = kSamples * kSamples;
      // Adding n / 2 rounds to the nearest value. The largest sum, 16 * 255 + 8 = 4088, still
      // gives 255, so no channel spills into the next.
      pixels[static_cast<std::size_t>(py) * size + px] =
          ((r + n / 2) / n) << 16 | ((g + n / 2) / n) << 8 | (b + n / 2) / n;
    }
  }
}

}  // namespace tk
