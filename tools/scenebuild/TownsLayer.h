// SPDX-License-Identifier: MIT
// The layer of towns: one shape per town on the terrain, a point at its place in one dark
// red-brown that reads on every tint of the relief, named by its attribute block.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/blobwriter/BlobWriter.h"
#include "tools/scenebuild/TerrainMesh.h"
#include "tools/scenebuild/TownList.h"

namespace scenebuild {

inline constexpr std::uint32_t kTownColour = blob::Rgb(150, 30, 20);
inline constexpr std::int32_t kTownStyle = 0x60;  // style present, points, attribute block

// Each town that lies on the terrain, in the order given: a shape styled kTownStyle with the
// block "NAM" of the pairs "NAM" (the name) and "POP" (the population in decimal digits), and
// one unstyled part of one vertex, draped by DrapePoint (PointDrape.h).
blob::LayerRecord BuildTownsLayer(const TerrainMesh& mesh, const std::vector<Town>& towns);

}  // namespace scenebuild
