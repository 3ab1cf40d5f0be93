// The blob that this build made (ID_DATA in the build tree), read once per test process.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tests/data/SceneBlobParser.h"

namespace scenetest {

const std::vector<std::uint8_t>& BuiltBlobBytes();
const ParsedBlob& BuiltBlob();
// data/bulgaria in the source tree, where the extracts are.
std::filesystem::path SceneDataDir();

// Calls visit(shape, part) for every part of every layer, in blob order.
template <typename Visit>
void ForEachPart(const blob::Scene& scene, Visit visit) {
  for (const blob::LayerRecord& layer : scene.Layers)
    for (const blob::Shape& shape : layer.Shapes)
      for (const blob::Part& part : shape.Parts) visit(shape, part);
}

}  // namespace scenetest
