// SPDX-License-Identifier: MIT
// The layer of water basins: lakes and reservoirs as filled shapes, rivers as one shape of line
// strips, all in one blue and all draped on the terrain.
#pragma once

#include <string_view>
#include <vector>

#include "tools/blobwriter/BlobWriter.h"
#include "tools/scenebuild/Projection.h"
#include "tools/scenebuild/Segments.h"
#include "tools/scenebuild/TerrainMesh.h"

namespace scenebuild {

// "Водни басейни" in windows-1251.
inline constexpr std::string_view kWaterLayerName = "\xC2\xEE\xE4\xED\xE8\x20\xE1\xE0\xF1\xE5\xE9\xED\xE8";
inline constexpr std::int32_t kWaterLayerTag = 16711680;
inline constexpr std::uint32_t kWaterColour = blob::Rgb(0x00, 0x40, 0xB4);
inline constexpr std::int32_t kLakeStyle = 0x64;   // style present, triangles, attribute block
inline constexpr std::int32_t kRiverStyle = 0x62;  // style present, line strip, attribute block

// A lake shape for each ring with any part on the terrain, then one shape whose parts are the
// rivers' stretches on the terrain. The sources name nothing, so every "NAM" value is empty.
blob::LayerRecord BuildWaterLayer(const TerrainMesh& mesh, const std::vector<std::vector<Point2>>& lakes,
                                  const std::vector<std::vector<LonLat>>& rivers);

// A length in km as the "LENGTH" value: two decimals, a comma as the decimal separator.
std::string FormatLength(double km);

}  // namespace scenebuild
