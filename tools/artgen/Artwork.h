// SPDX-License-Identifier: MIT
#pragma once
// Generates every picture file of the toolbar, the icons and the review sheet.
#include <filesystem>

namespace artgen {

struct ArtworkPaths {
  std::filesystem::path Pictures;  // <ControlName>.bmp
  std::filesystem::path Icons;     // relief3d-<size>.bmp (window), relief3d-<size>.png and .svg (desktop)
  std::filesystem::path Preview;   // the assembled toolbars, PNG; empty for none
};

void GenerateArtwork(const ArtworkPaths& paths);

}  // namespace artgen
