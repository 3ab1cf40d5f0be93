// SPDX-License-Identifier: MIT
#include "tools/scenebuild/Palette.h"

#include <array>
#include <cmath>

#include "tools/blobwriter/BlobWriter.h"

namespace scenebuild {

namespace {
// Heights must rise strictly: the lookup takes the first stop that reaches the height and divides
// by the gap between neighbours.
constexpr std::array<PaletteStop, 11> kStops{{
    {0, 80, 140, 70},  // coastal and Danube lowland
    {150, 110, 165, 85},
    {300, 155, 190, 100},  // Thracian plain and hill country
    {500, 205, 210, 120},
    {750, 225, 195, 110},  // foothills
    {1000, 210, 160, 95},
    {1400, 175, 125, 75},  // mountain slopes
    {1800, 145, 100, 65},
    {2200, 170, 150, 135},  // high ridges
    {2600, 225, 220, 215},
    {3000, 250, 250, 250},  // summits
}};

std::uint8_t Blend(std::uint8_t a, std::uint8_t b, double f) {
  // The difference is taken as int, so a channel that falls between stops works as well.
  return static_cast<std::uint8_t>(std::lround(a + (b - a) * f));
}
}  // namespace

std::span<const PaletteStop> HypsometricStops() { return kStops; }

std::uint32_t HypsometricColour(double metres) {
  // Negated so that NaN takes the lowest colour, as heights at or below the first stop do.
  if (!(metres > kStops.front().Metres))
    return blob::Rgb(kStops.front().Red, kStops.front().Green, kStops.front().Blue);
  for (std::size_t k = 1; k < kStops.size(); ++k) {
    const PaletteStop& lo = kStops[k - 1];
    const PaletteStop& hi = kStops[k];
    if (metres <= hi.Metres) {
      // For 225 m the stops are 150 and 300, so f = 0.5 and red goes from 110 to 155: 132.5,
      // rounded to 133.
      const double f = (metres - lo.Metres) / (hi.Metres - lo.Metres);
      return blob::Rgb(Blend(lo.Red, hi.Red, f), Blend(lo.Green, hi.Green, f), Blend(lo.Blue, hi.Blue, f));
    }
  }
  // Reached only above the last stop, whose colour is held.
  return blob::Rgb(kStops.back().Red, kStops.back().Green, kStops.back().Blue);
}

}  // namespace scenebuild
