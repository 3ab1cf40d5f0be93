// SPDX-License-Identifier: MIT
// The towns that the blob's towns layer holds, read beside the loader from the same bytes: the
// loader compiles the layer's points and skips their names, which the map tells under the pointer.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct Town {
  std::string Name;        // UTF-8
  std::string Population;  // decimal digits as stored; may be empty
  float X = 0, Y = 0, Z = 0;
};

// Every shape of the layer named kTownsLayerName (scene/SceneFormat.h) with a "NAM" value, at the
// first vertex after it. Nothing when the blob has no such layer; what came before a read failure
// when it is damaged (the loader, which reads it first, has then failed already).
std::vector<Town> ReadTowns(std::span<const std::uint8_t> blob);
