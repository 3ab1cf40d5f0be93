// SPDX-License-Identifier: MIT
// The known defect of the elevation source: in ETOPO5 the Dobrudzha plateau north of Balchik
// (27.92-28.33 E, 43.25-44.00 N, on both sides of the Romanian border) holds a smooth ramp of
// 0-7 m instead of the ground's 100-250 m, a tile filled with near zero. Its land nodes are taken
// as missing and filled from the source land around them; the sea nodes in the same box keep
// their values.
#pragma once

#include <vector>

#include "tools/scenebuild/ReliefGrid.h"

namespace scenebuild {

// The box holding the defective tile's nodes, in degrees, half a grid step beyond them on each
// side, and the heights its land nodes hold there (the sea nodes in it are below 0).
inline constexpr double kDefectWestLon = 27.875, kDefectEastLon = 28.375;
inline constexpr double kDefectSouthLat = 43.208, kDefectNorthLat = 44.042;
inline constexpr double kDefectLowest = 0, kDefectHighest = 10;

// The nodes inside the box with a height from kDefectLowest to kDefectHighest metres, south-west
// first, row by row.
std::vector<GridNode> DefectiveNodes(const ReliefGrid& grid);

// The grid as the terrain is built from it: the defective nodes filled harmonically.
void RepairDefects(ReliefGrid& grid);

}  // namespace scenebuild
