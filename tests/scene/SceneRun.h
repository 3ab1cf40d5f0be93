// SPDX-License-Identifier: MIT
// Runs the scene compiler over a blob with every GL call recorded, as the viewer's loader does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scene/Layer.h"
#include "support/glrecorder/Recorder.h"

// The terrain's list name in these runs: far from the 1, 2, ... that glGenLists hands the layers.
inline constexpr GLuint kTerrainList = 100;

// One compile of `bytes`: the calls made, the layers appended, and the read failure if any.
class SceneRun {
 public:
  explicit SceneRun(const std::vector<std::uint8_t>& bytes);

  std::vector<std::string> Calls(std::size_t from = 0) const { return Recorder.Texts(from); }
  // The calls compiled into the index-th layer's list (from its glNewList to its glEndList).
  std::vector<std::string> LayerCalls(std::size_t index) const;

  glrec::Recorder Recorder;
  PtrArray<Layer> Layers;
  std::string Error;    // the std::invalid_argument message; empty when it loaded
  std::size_t End = 0;  // stream position when the compile ended
  const Layer* CurrentLayer = nullptr;
};

// Hex bytes "01 00 00 00" as a byte vector.
std::vector<std::uint8_t> Hex(std::string_view text);
