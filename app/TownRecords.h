// SPDX-License-Identifier: MIT
// The towns that the blob's towns layer holds, collected while the loader reads it: the loader
// compiles the layer's points and skips their names, which the map tells under the pointer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "scene/ImportObserver.h"

struct Town {
  std::string Name;        // UTF-8
  std::string Population;  // decimal digits as stored; may be empty
  float X = 0, Y = 0, Z = 0;
};

// Attached to the loader as its observer: every shape of the layer named kTownsLayerName
// (scene/SceneFormat.h) with a "NAM" value, at the first vertex after it. Nothing when the blob
// has no such layer; what came before a read failure when it is damaged.
class TownCollector : public IImportObserver {
 public:
  void TerrainObject(std::int32_t, std::int32_t) override {}
  void TerrainVertex(const TerrainVertexRecord&) override {}
  void LayerFlag(std::int32_t) override {}
  void Shape(std::int32_t) override {}
  void AttributeBlock(std::int32_t) override;
  void LayerName(std::string_view name) override;
  void Attribute(std::string_view key, std::string_view value) override;
  void LayerVertex(float x, float y, float z) override;

  std::vector<Town>& Towns() { return FTowns; }

 private:
  std::vector<Town> FTowns;
  bool FInTowns = false;
  Town FPending;  // named, waiting for its place
};
