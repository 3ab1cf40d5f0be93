// SPDX-License-Identifier: MIT
#include "tools/scenebuild/TownsLayer.h"

#include <string>

#include "scene/SceneFormat.h"
#include "tools/scenebuild/Lattice.h"
#include "tools/scenebuild/PointDrape.h"

namespace scenebuild {

// Builds one layer from the towns, projecting each place, draping it on the mesh and wrapping the
// result in a shape of its own with the name and population as attributes.
blob::LayerRecord BuildTownsLayer(const TerrainMesh& mesh, const std::vector<Town>& towns) {
  blob::LayerRecord layer;
  layer.Name = std::string(kTownsLayerName);
  layer.Flag = 1;
  layer.Tag = static_cast<std::int32_t>(kTownColour);
  for (const Town& town : towns) {
    const Point2 projected = Project(town.Place);
    // The height is looked up at the snapped coordinates, so the point is draped where it is
    // stored.
    const std::optional<blob::Vec3> point = DrapePoint(mesh, {Snap(projected.X), Snap(projected.Y)});
    if (!point) continue;  // beyond the outline
    blob::Shape shape;
    shape.ShapeStyle = {
        kTownStyle,
        kTownColour,
        {std::string(kNameKey),
         {{std::string(kNameKey), town.Name}, {std::string(kPopulationKey), std::to_string(town.Population)}}}};
    // The part's style stays default because the shape carries the style.
    shape.Parts.push_back({blob::Style{}, {*point}});
    layer.Shapes.push_back(std::move(shape));
  }
  return layer;
}

}  // namespace scenebuild
