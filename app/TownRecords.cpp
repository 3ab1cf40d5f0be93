// SPDX-License-Identifier: MIT
#include "app/TownRecords.h"

#include "scene/Cp1251.h"
#include "scene/SceneFormat.h"

// A name that has met no vertex by the next block is dropped, so it cannot pass to another shape.
void TownCollector::AttributeBlock(std::int32_t) { FPending = {}; }

void TownCollector::LayerName(std::string_view name) {
  FInTowns = name == kTownsLayerName;
  FPending = {};
}

void TownCollector::Attribute(std::string_view key, std::string_view value) {
  if (!FInTowns) return;
  if (key == kNameKey) FPending.Name = Cp1251ToUtf8(value);
  if (key == kPopulationKey) FPending.Population = value;
}

void TownCollector::LayerVertex(float x, float y, float z) {
  if (!FInTowns || FPending.Name.empty()) return;
  FPending.X = x, FPending.Y = y, FPending.Z = z;
  FTowns.push_back(std::move(FPending));
  // Leaves the name surely empty after the move, so the shape's further vertices add no second
  // town.
  FPending = {};
}
