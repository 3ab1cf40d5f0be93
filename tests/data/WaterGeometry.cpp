// SPDX-License-Identifier: MIT
#include "tests/data/WaterGeometry.h"

#include <GL/gl.h>

#include <stdexcept>

#include "tests/data/BuiltBlob.h"

namespace scenetest {

namespace {

// Sorts the built scene's water into lake triangles and river strips, and gives each strip a twin
// laid on the terrain as drawn. Collect does this on the first call of BuiltWater, and later calls
// share the result. The drawing functions only send vertices, so they need a current OpenGL
// context.
constexpr double kLowering = 0.0001;  // the terrain is drawn this much below its stored surface

WaterGeometry Collect() {
  const blob::Scene& scene = BuiltRecords().Scene;
  std::vector<blob::Vec3> corners;
  for (const blob::TerrainObject& o : scene.Terrain)
    for (const blob::TerrainVertex& v : o.Vertices) corners.push_back(v.Position);
  const TerrainSurface surface(corners);
  WaterGeometry water;
  for (const blob::LayerRecord& layer : scene.Layers)
    for (const blob::Shape& shape : layer.Shapes)
      for (const blob::Part& part : shape.Parts) {
        // The low four bits decide, so 0x64 counts as 4. The shape's style is tested first and
        // claims all its parts as lake; otherwise each part's own style decides, and parts
        // matching neither are left out.
        if ((shape.ShapeStyle.Flags & 0x0F) == 4) {
          water.LakeTriangles.insert(water.LakeTriangles.end(), part.Vertices.begin(), part.Vertices.end());
        } else if ((part.PartStyle.Flags & 0x0F) == 2) {
          water.RiverStrips.push_back(part.Vertices);
          std::vector<blob::Vec3> floor;
          for (const blob::Vec3& v : part.Vertices) {
            const std::optional<double> z = surface.HeightAt(v.X, v.Y);
            // Throwing instead of skipping keeps each floor strip matched point for point with its
            // river strip.
            if (!z) throw std::runtime_error("a river point lies off the terrain");
            floor.push_back({v.X, v.Y, static_cast<float>(*z - kLowering)});
          }
          water.RiverOnFloor.push_back(std::move(floor));
        }
      }
  return water;
}

}  // namespace

const WaterGeometry& BuiltWater() {
  static const WaterGeometry water = Collect();
  return water;
}

void DrawLakes(const WaterGeometry& water) {
  glBegin(GL_TRIANGLES);
  for (const blob::Vec3& v : water.LakeTriangles) glVertex3f(v.X, v.Y, v.Z);
  glEnd();
}

void DrawRivers(const std::vector<std::vector<blob::Vec3>>& strips) {
  for (const std::vector<blob::Vec3>& strip : strips) {
    // A separate begin and end for each strip keeps the end of one river from being joined to the
    // start of the next.
    glBegin(GL_LINE_STRIP);
    for (const blob::Vec3& v : strip) glVertex3f(v.X, v.Y, v.Z);
    glEnd();
  }
}

}  // namespace scenetest
