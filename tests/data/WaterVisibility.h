// SPDX-License-Identifier: MIT
// Which water pixels the terrain hides in the viewer's frame, told apart by why. A pixel that
// the water covers drawn alone but that the full frame does not show in the water's colour is
// hidden; the terrain's depth there is nearer than the water's. When it is nearer by no more
// than the depth that the terrain's own slope spans over a pixel, or than a few depth steps,
// the water sank into the very surface it lies on: a fault. When the terrain is clearly nearer,
// a ridge in front hides the water, as it should.
#pragma once

#include <cstddef>
#include <cstdint>

#include "support/realwindow/RealWindow.h"
#include "tests/data/WaterGeometry.h"

namespace scenetest {

// The water layer's colour as the frame shows it, unlit.
inline constexpr std::uint32_t kWaterPixel = 0x0040B4;

// Depth steps within which a hidden pixel counts as sunk into its own surface, whatever the slope.
inline constexpr double kFaultSteps = 4;
// Pixels of the terrain's own slope within which it does: a line's fragments lie at most 0.75
// pixels from its centre line, so sinking into the ground beside it shows as the ground nearer by
// at most that much of its slope. A ridge in front is nearer by more.
inline constexpr double kFaultSlopePixels = 1;

struct WaterCount {
  std::size_t Covered = 0;  // pixels the water covers when drawn alone
  std::size_t Hidden = 0;   // of those, not shown in the full frame
  std::size_t Faults = 0;   // of those, hidden by the surface the water lies on
  WaterCount& operator+=(const WaterCount& o);
  double FaultPercent() const;
  double HiddenPercent() const;
};

struct WaterVisibility {
  WaterCount Lakes, Rivers;  // a pixel that a lake covers counts as the lake's
  WaterCount All() const;
  tk::TBitmap Full;    // the frame as drawn
  tk::TBitmap Marked;  // the water alone, faults in white, other hidden pixels in grey
};

// Draws the window's frame at its current view, the water alone and the terrain alone, and
// counts.
WaterVisibility MeasureWaterVisibility(RealWindow& window, const WaterGeometry& water);

// How far river lines stand off their valley floor on screen: each line drawn as stored and
// drawn on the terrain as drawn, both alone. A stored line pixel that shows in the full frame
// and has no floor pixel among its eight neighbours or itself leaves a pixel of ground between
// the line and its floor: it floats visibly.
struct FloorGap {
  std::size_t Shown = 0;     // line pixels shown in the full frame
  std::size_t Floating = 0;  // of those, with no floor pixel within one pixel
  double MostPixels = 0;     // the largest screen distance of a line point from its floor point
};
FloorGap MeasureFloorGap(RealWindow& window, const WaterGeometry& water);

}  // namespace scenetest
