// SPDX-License-Identifier: MIT
#include "tools/scenebuild/ReliefDefect.h"

#include "tools/scenebuild/HarmonicFill.h"

namespace scenebuild {

std::vector<GridNode> DefectiveNodes(const ReliefGrid& grid) {
  std::vector<GridNode> nodes;
  for (int j = 0; j < grid.Rows(); ++j) {
    const double lat = grid.NodeLat(j);
    if (lat < kDefectSouthLat || lat > kDefectNorthLat) continue;
    for (int i = 0; i < grid.Columns(); ++i) {
      const double lon = grid.NodeLon(i), h = grid.Height(i, j);
      // Both ends of the height range count, so a node at exactly 0 m is taken while one at -1 m
      // keeps its height.
      if (lon >= kDefectWestLon && lon <= kDefectEastLon && h >= kDefectLowest && h <= kDefectHighest)
        nodes.push_back({i, j});
    }
  }
  return nodes;
}

// The list is complete before filling starts, so a height written by the fill cannot change which
// nodes are chosen.
void RepairDefects(ReliefGrid& grid) { FillHarmonic(grid, DefectiveNodes(grid)); }

}  // namespace scenebuild
