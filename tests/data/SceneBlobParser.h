// SPDX-License-Identifier: MIT
// Reads a scene blob back into the writer's description, for checking what the builder wrote.
// Every count is checked against the bytes left before anything is reserved.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>

#include "tools/blobwriter/BlobWriter.h"

namespace scenetest {

struct ParsedBlob {
  blob::Scene Scene;
  std::size_t TerminatorEnd = 0;  // offset just past the terminator
};

class BlobFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses terrain, layers and terminator; throws BlobFormatError naming the field that runs short.
ParsedBlob ParseSceneBlob(std::span<const std::uint8_t> bytes);

}  // namespace scenetest
