// SPDX-License-Identifier: MIT
// One overlay layer of the scene and the array that holds the layers.
#pragma once

#include <cstdint>
#include <string>

#include "scene/PtrArray.h"

// A layer record as compiled: its name, its tag and the display list that draws it. Destroying
// a Layer leaves its display list alone; whoever deletes lists does so explicitly.
struct Layer {
  std::string Name;          // bytes as stored in the blob (windows-1251 in the carried data)
  std::int32_t Tag = 0;      // stored as read; nothing reads it
  std::uint32_t ListId = 0;  // the GL display list name
};
