// SPDX-License-Identifier: MIT
#include "tools/scenebuild/WaterLayer.h"

#include <cmath>
#include <cstdio>

#include "tools/scenebuild/LakeFills.h"
#include "tools/scenebuild/RiverLines.h"

namespace scenebuild {

// Assembles the water layer from lake rings and river lines, both draped on the mesh: each lake
// that yields a fill becomes its own shape, and the river pieces are then gathered as parts of a
// single last shape, with their lengths written by FormatLength.
std::string FormatLength(double km) {
  // Rounding to whole hundredths before splitting lets the carry reach the kilometres: 1.999
  // becomes 200 and prints as "2,00", while 7.05 keeps its zero.
  const long long hundredths = std::llround(km * 100);
  char text[32];
  std::snprintf(text, sizeof text, "%lld,%02lld", hundredths / 100, hundredths % 100);
  return text;
}

blob::LayerRecord BuildWaterLayer(const TerrainMesh& mesh, const std::vector<std::vector<Point2>>& lakes,
                                  const std::vector<std::vector<LonLat>>& rivers) {
  blob::LayerRecord layer;
  layer.Name = std::string(kWaterLayerName);
  layer.Flag = 1;
  layer.Tag = kWaterLayerTag;
  for (const std::vector<Point2>& ring : lakes) {
    std::vector<blob::Vec3> fill = DrapeLake(mesh, ring);
    if (fill.empty()) continue;
    blob::Shape lake;
    lake.ShapeStyle = {kLakeStyle, kWaterColour, {"NAM", {{"NAM", ""}}}};
    lake.Parts.push_back({blob::Style{}, std::move(fill)});
    layer.Shapes.push_back(std::move(lake));
  }
  blob::Shape lines;  // unstyled: each part brings its own style
  for (const std::vector<LonLat>& river : rivers)
    for (RiverPiece& piece : DrapeRiver(mesh, river))
      lines.Parts.push_back(
          {{kRiverStyle, kWaterColour, {"NAM", {{"NAM", ""}, {"LENGTH", FormatLength(piece.LengthKm)}}}},
           std::move(piece.Vertices)});
  // With no river piece on the terrain, no empty shape is added.
  if (!lines.Parts.empty()) layer.Shapes.push_back(std::move(lines));
  return layer;
}

}  // namespace scenebuild
