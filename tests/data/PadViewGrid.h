// SPDX-License-Identifier: MIT
// Grids of the views that the pads reach, at both window sizes, in an order that walks from
// each view to the next in few actions; and setting the window's size.
#pragma once

#include <vector>

#include "support/realwindow/RealWindow.h"
#include "tests/data/PadView.h"

namespace scenetest {

struct ClientSize {
  int Width, Height;
};
// The smallest and the largest window the form allows.
inline constexpr ClientSize kSmallClient{392, 373}, kLargeClient{792, 573};

// Sets the main window's client size and waits until the drawing panel has taken it.
void ResizeClient(RealWindow& window, ClientSize size);

// Every combination, ordered as a snake: spins step on at each end of a tilt sweep, so that
// consecutive views differ by one tilt or spin step. Views are centred on the map point
// (x, y, z) (see CentredOn).
std::vector<PadView> SnakeGrid(const std::vector<double>& distances, const std::vector<int>& tilts,
                               const std::vector<int>& spins, double x = 0, double y = 0, double z = 0);

}  // namespace scenetest
