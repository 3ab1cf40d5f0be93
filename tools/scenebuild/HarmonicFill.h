// SPDX-License-Identifier: MIT
// Fills holes in the relief grid with the smoothest surface that meets the land around them:
// the discrete harmonic (Laplace) surface. It has no step at a hole's edge, invents no detail,
// and never leaves the range of the land heights it meets.
#pragma once

#include <vector>

#include "tools/scenebuild/ReliefGrid.h"

namespace scenebuild {

// Each node of `holes` ends at the mean of its four neighbours, weighted by 1 / spacing^2 on the
// ground (east-west spacing shrinks with latitude). A neighbour counts when it is another hole
// node or a land node (height above 0), whose height stays fixed; sea nodes (0 or below) and the
// grid's edge are left out, so a fill reaching the coast stays at the level of the land behind it
// instead of sloping down to a sea floor that says nothing about the land.
// Solved by Gauss-Seidel sweeps in the order of `holes` until a sweep moves no node by more than
// a nanometre: the same input gives the same heights.
// Throws std::invalid_argument for a node off the grid or given twice, and std::runtime_error
// when a hole reaches no land node (nothing to fill it from) or the sweeps do not settle.
void FillHarmonic(ReliefGrid& grid, const std::vector<GridNode>& holes);

}  // namespace scenebuild
