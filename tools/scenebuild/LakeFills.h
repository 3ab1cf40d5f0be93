// SPDX-License-Identifier: MIT
// Lakes as filled pieces on the terrain: each lake ring cut along the terrain triangles, each
// piece triangulated and laid on the plane of the triangle it lies in.
#pragma once

#include <vector>

#include "tools/scenebuild/Projection.h"
#include "tools/scenebuild/TerrainMesh.h"

namespace scenebuild {

// Triangles (three vertices each, counter-clockwise) of the part of `ring` that lies on the
// terrain; empty when none does.
std::vector<blob::Vec3> DrapeLake(const TerrainMesh& mesh, const std::vector<Point2>& ring);

}  // namespace scenebuild
