// SPDX-License-Identifier: MIT
// What the loader tells its observer while it compiles a scene: objects, layer names and flags,
// shapes, attribute blocks with their pairs, and layer vertices, in the order read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/CompileScene.h"
#include "scene/Import.h"
#include "scene/MemoryStream.h"
#include "support/glrecorder/GLSink.h"
#include "tests/scene/SceneFixtures.h"
#include "tests/scene/SceneRun.h"

namespace {

// Every report as a line of text.
class Transcript : public IImportObserver {
 public:
  // Each override adds at most one line, so the order of Lines is the order of the calls.
  void TerrainObject(std::int32_t code, std::int32_t triangles) override {
    Add("object " + std::to_string(code) + " " + std::to_string(triangles));
  }
  // Left out to keep the transcript short: terrain shows up in it only as object lines.
  void TerrainVertex(const TerrainVertexRecord&) override {}
  void LayerFlag(std::int32_t flag) override { Add("flag " + std::to_string(flag)); }
  void Shape(std::int32_t parts) override { Add("shape " + std::to_string(parts)); }
  void AttributeBlock(std::int32_t pairs) override { Add("block " + std::to_string(pairs)); }
  // Copied into a string, since the transcript is read after the load has ended.
  void LayerName(std::string_view name) override { Add("name " + std::string(name)); }
  void Attribute(std::string_view key, std::string_view value) override {
    Add("pair " + std::string(key) + "=" + std::string(value));
  }
  void LayerVertex(float x, float y, float z) override {
    // std::to_string prints six decimals; the fixture's fractions, such as 0.125, come out
    // exactly.
    Add("vertex " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z));
  }

  std::vector<std::string> Lines;

 private:
  void Add(std::string line) { Lines.push_back(std::move(line)); }
};

// The first object has three vertices and so one triangle, the second has none. The towns layer
// covers a block with two pairs and then a block and a shape with nothing in them. The layers'
// third values, 7 and 8, appear in no expected line.
blob::Scene TwoLayers() {
  blob::Scene scene;
  scene.Terrain = {ObjectOf(4, {{{0, 0, 1}, 0, {0, 0, 0}}, {{0, 0, 1}, 0, {1, 0, 0}}, {{0, 0, 1}, 0, {0, 1, 0}}}),
                   ObjectOf(9, {})};
  // The name is in windows-1251 bytes, and the transcript expects the same bytes: the observer
  // gets them unconverted.
  const blob::AttributeBlock town{"NAM", {{"NAM", "\xD1\xEE\xF4\xE8\xFF"}, {"POP", "1152556"}}};
  scene.Layers.push_back({"water", 1, 7, {ShapeOf(StyleOf(0), {PartOf(StyleOf(0x22, kRed), {{1, 2, 3}, {4, 5, 6}})})}});
  scene.Layers.push_back({"towns",
                          2,
                          8,
                          {ShapeOf(StyleOf(0x60, kRed, town), {PartOf(StyleOf(0), {{0.5f, 0.25f, 0.125f}})}),
                           ShapeOf(StyleOf(0x40, 0, {"NAM", {}}), {})}});
  return scene;
}

TEST(ImportObserver, TheLoaderTellsWhatItReadsInTheOrderRead) {
  const std::vector<std::uint8_t> bytes = blob::WriteScene(TwoLayers());
  Transcript loader;
  MemoryStream stream(bytes);
  BinaryImport reader(stream);
  // The observer has to be set before CompileScene runs, because the reports are made while it
  // reads.
  reader.Observer = &loader;
  PtrArray<Layer> layers;
  {
    glrec::ScopedSink discarding(nullptr);
    CompileScene(reader, kTerrainList, layers);
  }
  // A shape's block and pairs come before its "shape" line, as its style precedes its part count
  // in the blob.
  const std::vector<std::string> expected = {
      "object 4 1",
      "object 9 0",
      "name water",
      "flag 1",
      "shape 1",
      "vertex 1.000000 2.000000 3.000000",
      "vertex 4.000000 5.000000 6.000000",
      "name towns",
      "flag 2",
      "block 2",
      "pair NAM=\xD1\xEE\xF4\xE8\xFF",
      "pair POP=1152556",
      "shape 1",
      "vertex 0.500000 0.250000 0.125000",
      "block 0",
      "shape 0",
  };
  // Comparing whole vectors catches missing, extra and reordered reports alike.
  EXPECT_EQ(loader.Lines, expected);
}

}  // namespace
