// SPDX-License-Identifier: MIT
#include "tests/data/BuiltBlob.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace scenetest {

// The static is filled on the first call and the reference stays good afterwards. A file that
// cannot be opened throws, so it is not mistaken for an empty blob.
const std::vector<std::uint8_t>& BuiltBlobBytes() {
  static const std::vector<std::uint8_t> bytes = [] {
    std::ifstream in(RELIEF_ID_DATA_FILE, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " RELIEF_ID_DATA_FILE);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
  }();
  return bytes;
}

// Parses once, reading the bytes first if no caller has yet.
const ParsedBlob& BuiltRecords() {
  static const ParsedBlob parsed = ParseSceneBlob(BuiltBlobBytes());
  return parsed;
}

std::filesystem::path SceneDataDir() { return RELIEF_SCENE_DATA_DIR; }

}  // namespace scenetest
