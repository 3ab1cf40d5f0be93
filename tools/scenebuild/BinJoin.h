// SPDX-License-Identifier: MIT
// Rejoins the pieces into which GMT's coastline database cuts rivers and shorelines at the edges of
// its storage bins, so that each river is one polyline and each lake one closed ring again.
#pragma once

#include <vector>

#include "tools/scenebuild/Segments.h"

namespace scenebuild {

// Joins pieces end to end where exactly two piece ends of the same level meet at one point that
// lies on a bin edge (a whole multiple of binDegrees in longitude or latitude). Ends that meet
// elsewhere, or where three or more meet (a confluence), stay apart. A piece may be reversed to
// fit; the result depends only on the input and its order. A chain that comes back to its start is a
// closed ring whose last point repeats its first.
std::vector<Segment> JoinAtBinEdges(const std::vector<Segment>& pieces, double binDegrees);

}  // namespace scenebuild
