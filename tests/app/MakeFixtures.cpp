// SPDX-License-Identifier: MIT
// Writes the scene blobs that the main window's tests embed as their ID_DATA:
//   quadrants.blob   a flat 6 x 6 terrain of four quadrants with overlays that show the drawing
//                    rules: upper left an overlay at exactly the terrain's drawn depth, upper
//                    right two overlays at equal depth (the later one, blue, must win), lower
//                    left a stippled overlay, lower right bare terrain.
//   two-layers.blob  two small layers, for loading and drawing order.
//   cut.blob         two-layers.blob cut inside its second layer.
//   towns.blob       a flat 6 x 6 terrain at z 0 with a water layer and, after it, a towns layer
//                    of four points: София at the origin, Перник 0.3 west of it, Видин at (1, 1),
//                    and Кошарица, whose population is no number, at (-2, -2).
// Usage: make-fixtures OUTPUT_DIR
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "scene/SceneFormat.h"
#include "tools/blobwriter/BlobWriter.h"

using namespace blob;

namespace {

constexpr std::uint32_t kGrey = Rgb(128, 128, 128);

// Two triangles covering [x0, x1] x [y0, y1] at height z, as a terrain object.
TerrainObject TerrainSquare(float x0, float y0, float x1, float y1) {
  const Vec3 up{0, 0, 1};
  auto v = [&](float x, float y) { return TerrainVertex{up, kGrey, {x, y, 0}}; };
  return {4, {v(x0, y0), v(x1, y0), v(x1, y1), v(x0, y0), v(x1, y1), v(x0, y1)}, {}};
}

// The same two triangles as an overlay part.
Part OverlaySquare(float x0, float y0, float x1, float y1, float z) {
  return {{}, {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y0, z}, {x1, y1, z}, {x0, y1, z}}};
}

Shape Filled(std::uint32_t colour, Part part, bool stipple = false) {
  Style style{kStylePresent | 0x04 | (stipple ? kStyleStipple : 0), colour, {}};  // triangles
  return {style, {std::move(part)}};
}

Scene Quadrants() {
  Scene s;
  s.Terrain = {TerrainSquare(-3, 0, 0, 3), TerrainSquare(0, 0, 3, 3), TerrainSquare(-3, -3, 0, 0),
               TerrainSquare(0, -3, 3, 0)};
  // The loader lowers terrain vertices by 0.0001; this overlay sits exactly at that depth.
  const float drawnTerrainZ = static_cast<float>(0.0f - 0.0001);
  LayerRecord layer{"quadrants", 1, 0, {}};
  layer.Shapes.push_back(Filled(Rgb(255, 0, 0), OverlaySquare(-3, 0, 0, 3, drawnTerrainZ)));
  layer.Shapes.push_back(Filled(Rgb(0, 255, 0), OverlaySquare(0, 0, 3, 3, 0)));
  layer.Shapes.push_back(Filled(Rgb(0, 0, 255), OverlaySquare(0, 0, 3, 3, 0)));
  layer.Shapes.push_back(Filled(Rgb(255, 255, 0), OverlaySquare(-3, -3, 0, 0, 0), /*stipple=*/true));
  s.Layers.push_back(std::move(layer));
  return s;
}

Scene TwoLayers() {
  Scene s;
  s.Terrain = {TerrainSquare(-1, -1, 1, 1)};
  LayerRecord lakes{"lakes", 1, 16711680, {}};
  lakes.Shapes.push_back(Filled(Rgb(0, 64, 180), OverlaySquare(-0.5f, -0.5f, 0, 0, 0)));
  LayerRecord rivers{"rivers", 1, 7, {}};
  Shape river{{}, {}};
  // Through the helpers: GCC 12 at -O3 takes the braced temporaries' strings for uninitialised.
  river.Parts.push_back(PartOf(StyleOf(0x22, Rgb(0, 64, 180)), {{-1, 0, 0}, {0, 0.5f, 0}, {1, 0, 0}}));
  river.Parts.push_back(PartOf(StyleOf(0x22, Rgb(0, 64, 180)), {{0, -1, 0}, {0, 1, 0}}));
  rivers.Shapes.push_back(std::move(river));
  s.Layers = {std::move(lakes), std::move(rivers)};
  return s;
}

Scene Towns() {
  Scene s;
  s.Terrain = {TerrainSquare(-3, -3, 3, 3)};
  LayerRecord water{"water", 1, 16711680, {}};
  water.Shapes.push_back(Filled(Rgb(0, 64, 180), OverlaySquare(2, -3, 3, -2, 0)));
  LayerRecord towns{std::string(kTownsLayerName), 1, 0, {}};
  auto town = [](const char* name, const char* population, float x, float y) {
    const AttributeBlock block{"NAM", {{"NAM", name}, {"POP", population}}};
    return ShapeOf(StyleOf(kStylePresent | kStyleAttributes, Rgb(150, 30, 20), block), {PartOf({}, {{x, y, 0}})});
  };
  towns.Shapes = {
      town("\xD1\xEE\xF4\xE8\xFF", "1152556", 0, 0),                                 // София
      town("\xCF\xE5\xF0\xED\xE8\xEA", "82467", -0.3f, 0),                           // Перник
      town("\xC2\xE8\xE4\xE8\xED", "54409", 1, 1),                                   // Видин
      town("\xCA\xEE\xF8\xE0\xF0\xE8\xF6\xE0", "\xEE\xEA\xEE\xEB\xEE 800", -2, -2),  // Кошарица, "около 800"
  };
  s.Layers = {std::move(water), std::move(towns)};
  return s;
}

void Save(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "make-fixtures: cannot write %s\n", path.c_str());
    std::exit(1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-fixtures OUTPUT_DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  Save(dir + "/quadrants.blob", WriteScene(Quadrants()));
  Save(dir + "/towns.blob", WriteScene(Towns()));
  const std::vector<std::uint8_t> two = WriteScene(TwoLayers());
  Save(dir + "/two-layers.blob", two);
  // Cut a few bytes into the second layer's first part: its vertex data is missing.
  BlobWriter upToSecond;
  Scene firstOnly = TwoLayers();
  firstOnly.Layers.pop_back();
  firstOnly.Terminator = false;
  upToSecond.Write(firstOnly);
  const std::size_t cutAt = upToSecond.Bytes().size() + 20;
  Save(dir + "/cut.blob", std::vector<std::uint8_t>(two.begin(), two.begin() + static_cast<long>(cutAt)));
  return 0;
}
