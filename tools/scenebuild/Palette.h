// SPDX-License-Identifier: MIT
// The hypsometric tints of the terrain: lowland greens through yellows and browns to pale
// summits, blended linearly between fixed stops so that every height has its own shade.
#pragma once

#include <cstdint>
#include <span>

namespace scenebuild {

struct PaletteStop {
  double Metres;
  std::uint8_t Red, Green, Blue;
};

// The stops, lowest first.
std::span<const PaletteStop> HypsometricStops();

// Colour word (red in the lowest byte, byte 3 zero) of a height in metres; below the first stop
// the first colour, above the last the last.
std::uint32_t HypsometricColour(double metres);

}  // namespace scenebuild
