// SPDX-License-Identifier: MIT
// Small scene descriptions shared by the scene tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/blobwriter/BlobWriter.h"

inline constexpr std::uint32_t kRed = blob::Rgb(255, 0, 0);
inline constexpr std::uint32_t kGreen = blob::Rgb(0, 255, 0);
inline constexpr std::uint32_t kBlue = blob::Rgb(0, 0, 255);
inline constexpr std::uint32_t kWhite = blob::Rgb(255, 255, 255);

// A blob of no terrain and one layer "L" (flag 1, tag 7) holding `shapes`.
inline std::vector<std::uint8_t> OneLayer(std::vector<blob::Shape> shapes) {
  blob::Scene scene;
  scene.Layers.push_back({"L", 1, 7, std::move(shapes)});
  return blob::WriteScene(scene);
}

using blob::ObjectOf;
using blob::PartOf;
using blob::ShapeOf;
using blob::StyleOf;
