// SPDX-License-Identifier: MIT
#include "app/TownRecords.h"

#include <stdexcept>

#include "scene/Cp1251.h"
#include "scene/SceneFormat.h"
#include "scene/SceneRecords.h"

namespace {

class TownCollector : public IImportObserver {
 public:
  void TerrainObject(std::int32_t, std::int32_t) override {}
  void TerrainVertex(const TerrainVertexRecord&) override {}
  void LayerFlag(std::int32_t) override {}
  void Shape(std::int32_t) override {}
  void AttributeBlock(std::int32_t) override { FPending = {}; }
  void LayerName(std::string_view name) override {
    FInTowns = name == kTownsLayerName;
    FPending = {};
  }
  void Attribute(std::string_view key, std::string_view value) override {
    if (!FInTowns) return;
    if (key == kNameKey) FPending.Name = Cp1251ToUtf8(value);
    if (key == kPopulationKey) FPending.Population = value;
  }
  void LayerVertex(float x, float y, float z) override {
    if (!FInTowns || FPending.Name.empty()) return;
    FPending.X = x, FPending.Y = y, FPending.Z = z;
    Towns.push_back(std::move(FPending));
    FPending = {};
  }

  std::vector<Town> Towns;

 private:
  bool FInTowns = false;
  Town FPending;  // named, waiting for its place
};

}  // namespace

std::vector<Town> ReadTowns(std::span<const std::uint8_t> blob) {
  TownCollector collector;
  try {
    ReadSceneRecords(blob, collector);
  } catch (const std::invalid_argument&) {
    // Cut short: the towns read so far are all there are.
  }
  return std::move(collector.Towns);
}
