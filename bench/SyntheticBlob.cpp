// SPDX-License-Identifier: MIT
#include "bench/SyntheticBlob.h"

#include "tools/blobwriter/BlobWriter.h"

namespace {

// The totals that Share spreads out below. The river parts and the empty parts are included in
// kParts, not added to it.
constexpr int kObjects = 74, kTriangles = 64083;
constexpr int kShapes = 1120, kParts = 8646, kVertices = 110325;
constexpr int kRiverParts = 396, kEmptyParts = 4;
constexpr std::uint32_t kWater = blob::Rgb(0x00, 0x40, 0xB4);

// `total` split into `n` shares that differ by at most one.
int Share(int total, int n, int i) { return total / n + (i < total % n ? 1 : 0); }

// The name attribute is always present; the length is added on request, so that shapes and parts
// with and without it both occur.
blob::Style WaterStyle(std::int32_t flags, bool withLength) {
  blob::Style s;
  s.Flags = flags;
  s.Colour = kWater;
  s.Attributes.Pairs.push_back({"NAM", "\xC2\xEE\xE4\xE0"});
  if (withLength) s.Attributes.Pairs.push_back({"LENGTH", "12,5"});
  return s;
}

}  // namespace

std::vector<std::uint8_t> SyntheticBlob() {
  blob::Scene scene;
  for (int o = 0; o < kObjects; ++o) {
    blob::TerrainObject object;
    // 64083 over 74 objects is 865 with 73 left over, so the first 73 objects get 866 triangles
    // and the last gets 865.
    const int triangles = Share(kTriangles, kObjects, o);
    for (int v = 0; v < 3 * triangles; ++v) {
      // x runs from -5 to just under 5 and repeats every 1000 vertices; y is fixed within an
      // object and rises by 0.1 from one to the next.
      const float x = static_cast<float>(v % 1000) * 0.01f - 5, y = static_cast<float>(o) * 0.1f - 4;
      object.Vertices.push_back({{0, 0.2f, 0.98f}, blob::Rgb(v % 200, 100, 50), {x, y, 0.3f}});
    }
    scene.Terrain.push_back(std::move(object));
  }

  blob::LayerRecord layer{"\xC2\xEE\xE4\xED\xE8 \xE1\xE0\xF1\xE5\xE9\xED\xE8", 1, 16711680, {}};
  // Counts parts across all shapes, not within one, because the empty parts and the vertex shares
  // go by the overall number. The lambda advances it.
  int part = 0;
  const auto addParts = [&](blob::Shape& shape, int count, const blob::Style& partStyle) {
    for (int i = 0; i < count; ++i, ++part) {
      blob::Part p;
      p.PartStyle = partStyle;
      if (part >= kEmptyParts) {
        // Only parts that are not empty share the vertices: 110325 over 8642 gives 13 to the first
        // 6621 and 12 to the rest.
        const int n = Share(kVertices, kParts - kEmptyParts, part - kEmptyParts);
        for (int v = 0; v < n; ++v) p.Vertices.push_back({static_cast<float>(v) * 0.001f, 0.5f, 0.2f});
      }
      shape.Parts.push_back(std::move(p));
    }
  };
  // One shape fewer than the total, as the rivers' shape below is the last one.
  for (int s = 0; s < kShapes - 1; ++s) {
    blob::Shape shape;
    shape.ShapeStyle = WaterStyle(0x65, s < 5);
    addParts(shape, Share(kParts - kRiverParts, kShapes - 1, s), blob::Style{});
    layer.Shapes.push_back(std::move(shape));
  }
  blob::Shape rivers;
  // Here the parts carry the style and the shape keeps its default, the reverse of the shapes
  // above.
  addParts(rivers, kRiverParts, WaterStyle(0x62, true));
  layer.Shapes.push_back(std::move(rivers));
  scene.Layers.push_back(std::move(layer));
  return blob::WriteScene(scene);
}
