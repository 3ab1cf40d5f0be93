// SPDX-License-Identifier: MIT
// Builds the whole scene (terrain, water layer, towns layer) from the extracts in data/bulgaria.
#pragma once

#include <filesystem>

#include "tools/blobwriter/BlobWriter.h"
#include "tools/scenebuild/TerrainMesh.h"

namespace scenebuild {

// GSHHG's full-resolution bins are one degree square; rivers and shorelines come cut at their edges.
inline constexpr double kBinDegrees = 1.0;

// The scene from etopo5.xyz, outline.txt, lakes.txt, rivers.txt and towns.txt in `dataDir`. Throws
// std::runtime_error naming the file of any extract that is missing or malformed.
blob::Scene BuildScene(const std::filesystem::path& dataDir, MeshOptions options = {});

}  // namespace scenebuild
