// SPDX-License-Identifier: MIT
// The built blob's water as plain geometry, beside the terrain it lies on: for drawing lakes or
// rivers on their own and for putting river lines down on their valley floor.
#pragma once

#include <vector>

#include "tests/data/TerrainSurface.h"
#include "tools/blobwriter/BlobWriter.h"

namespace scenetest {

struct WaterGeometry {
  std::vector<blob::Vec3> LakeTriangles;              // three per triangle
  std::vector<std::vector<blob::Vec3>> RiverStrips;   // as stored, lifted
  std::vector<std::vector<blob::Vec3>> RiverOnFloor;  // the same points on the terrain as drawn
};

// The water of the blob this build made.
const WaterGeometry& BuiltWater();

// Immediate-mode drawing of the pieces, in whatever colour and state is current.
void DrawLakes(const WaterGeometry& water);
void DrawRivers(const std::vector<std::vector<blob::Vec3>>& strips);

}  // namespace scenetest
