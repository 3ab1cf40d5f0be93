// SPDX-License-Identifier: MIT
// The blob that this build made (ID_DATA in the build tree), read once per test process: as the
// viewer's readers compile it, and as records for what the readers skip (style flags and
// attribute blocks).
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tests/data/DrawnScene.h"
#include "tests/data/SceneBlobParser.h"

namespace scenetest {

const std::vector<std::uint8_t>& BuiltBlobBytes();
const DrawnScene& BuiltScene();
const ParsedBlob& BuiltRecords();
// data/bulgaria in the source tree, where the extracts are.
std::filesystem::path SceneDataDir();

}  // namespace scenetest
