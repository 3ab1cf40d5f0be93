// SPDX-License-Identifier: MIT
// relief-inspect's report on a small blob, and its error on a damaged one.
#include <gtest/gtest.h>

#include <sstream>

#include "scene/SceneFormat.h"
#include "tests/scene/SceneFixtures.h"
#include "tools/relief-inspect/Inspect.h"

namespace {

constexpr std::uint32_t kWater = blob::Rgb(0x00, 0x40, 0xB4);

std::vector<std::uint8_t> InspectFixture() {
  blob::Scene scene;
  const blob::TerrainVertex a{{0, 0, 1}, blob::Rgb(1, 2, 3), {-1.5f, 2, 0.25f}};
  const blob::TerrainVertex b{{0, 0, 0}, blob::Rgb(4, 5, 6), {3.25f, -1, 0}};
  const blob::TerrainVertex c{{0, 0, 1}, blob::Rgb(1, 2, 3) | 0x01000000u, {0, 0.5f, 0.75f}};  // a 3rd word
  scene.Terrain = {ObjectOf(4, {a, b, c}), ObjectOf(7, {})};
  const blob::AttributeBlock one{"NAM", {{"NAM", "x"}}};
  const blob::AttributeBlock two{"NAM", {{"NAM", "y"}, {"LENGTH", "12,5"}}};
  scene.Layers.push_back(
      {"\xC2\xEE\xE4\xED\xE8 \xE1\xE0\xF1\xE5\xE9\xED\xE8",
       1,
       16711680,
       {ShapeOf(StyleOf(0x65, kWater, one), {PartOf(StyleOf(0), {{1, 1, 0.1f}, {2, 2, 0.2f}}), PartOf()}),
        ShapeOf(StyleOf(0), {PartOf(StyleOf(0x62, kWater, two), {{-8, 0, 0}, {8, 1, 0.5f}, {0, -5, 0.25f}})}),
        ShapeOf(StyleOf(0x34, kRed), {PartOf(StyleOf(0), {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}})})}});
  scene.Layers.push_back({"a\"b\x01", 0, -1, {}});
  std::vector<std::uint8_t> bytes = blob::WriteScene(scene);
  bytes.insert(bytes.end(), {0xEE, 0xEE, 0xEE});
  return bytes;
}

TEST(Inspect, ReportsEveryKeyInOrder) {
  const std::vector<std::uint8_t> bytes = InspectFixture();
  std::ostringstream out, err;
  ASSERT_EQ(Inspect(bytes, out, err), 0) << err.str();
  const std::size_t size = bytes.size();
  EXPECT_EQ(out.str(), "bytes: " + std::to_string(size) +
                           "\n"
                           "terrain objects: 2\n"
                           "terrain triangles: 1\n"
                           "terrain vertices: 3\n"
                           "object codes: 4, 7\n"
                           "terrain colours: 3\n"
                           "zero normals: 1\n"
                           "terrain x: -1.500 .. 3.250\n"
                           "terrain y: -1.000 .. 2.000\n"
                           "terrain z: 0.000 .. 0.750\n"
                           "layers: 2\n"
                           "layer 1: \"Водни басейни\" flag 1 tag 16711680 shapes 3 parts 4 vertices 8\n"
                           "layer 1 parts: points 0, line strips 1, triangles 1, triangle strips 2, stippled 1\n"
                           "layer 1 colours: 0040B4, FF0000\n"
                           "layer 1 attribute blocks: 2 (pairs 3)\n"
                           "layer 2: \"a\\\"b\\x01\" flag 0 tag -1 shapes 0 parts 0 vertices 0\n"
                           "layer 2 parts: points 0, line strips 0, triangles 0, triangle strips 0, stippled 0\n"
                           "layer 2 colours: -\n"
                           "layer 2 attribute blocks: 0 (pairs 0)\n"
                           "layer x: -8.000 .. 8.000\n"
                           "layer y: -5.000 .. 2.000\n"
                           "layer z: 0.000 .. 0.500\n"
                           "end: " +
                           std::to_string(size - 3) +
                           "\n"
                           "trailing bytes: 3\n");
  EXPECT_EQ(err.str(), "");
}

TEST(Inspect, DamagedBlobPrintsOnlyTheErrorAndFails) {
  std::vector<std::uint8_t> bytes = InspectFixture();
  bytes.resize(bytes.size() - 3 - 2);  // the trailing bytes and part of the terminator
  std::ostringstream out, err;
  EXPECT_EQ(Inspect(bytes, out, err), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), std::string("error: ") + kReadStringFailed + "\n");
}

}  // namespace
