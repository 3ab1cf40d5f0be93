// SPDX-License-Identifier: MIT
// The built ID_DATA as the viewer's readers take it, from first to last byte, and the figures it
// must meet; style flags and attribute blocks, which the readers skip, from its records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>

#include "tests/data/BuiltBlob.h"
#include "tools/scenebuild/Projection.h"
#include "tools/scenebuild/SceneBuild.h"

namespace scenetest {
namespace {

// Checks one built scene in three forms: BuiltBlobBytes() for the terminator and the comparison
// with a fresh build, BuiltScene() for counts, extents and colours, and BuiltRecords() for the
// styles on shapes and their parts. Each test reads these and keeps its own counters, so none
// relies on another having run. Box gathers the extent of the points added to it; it starts
// inverted, at 1e9 and -1e9, so that the first point sets both corners.
struct Box {
  float Lo[3] = {1e9f, 1e9f, 1e9f}, Hi[3] = {-1e9f, -1e9f, -1e9f};
  void Add(float x, float y, float z) {
    const float v[3] = {x, y, z};
    for (int a = 0; a < 3; ++a) Lo[a] = std::min(Lo[a], v[a]), Hi[a] = std::max(Hi[a], v[a]);
  }
};

TEST(IdData, ReadsToItsLastByteWithTheTerminator) {
  EXPECT_EQ(BuiltScene().Error, "");
  EXPECT_EQ(BuiltScene().End, BuiltBlobBytes().size());
  const std::vector<std::uint8_t>& bytes = BuiltBlobBytes();
  // Stops the test before end() - 11 could step in front of a shorter buffer. The 11 bytes are a
  // four-byte 7, low byte first, and the seven characters of --END--; the length is passed
  // explicitly because the literal holds zeros.
  ASSERT_GE(bytes.size(), 11u);
  EXPECT_EQ(std::string(bytes.end() - 11, bytes.end()), std::string("\x07\0\0\0--END--", 11));
}

TEST(IdData, IsWhatTheBuilderMakesFromTheExtracts) {
  // Same inputs, same bytes: the file in the build tree is today's builder on today's extracts.
  EXPECT_EQ(blob::WriteScene(scenebuild::BuildScene(SceneDataDir())), BuiltBlobBytes());
}

TEST(IdData, TerrainHasTheCarriedScale) {
  const DrawnScene& scene = BuiltScene();
  EXPECT_GE(scene.ObjectCodes.size(), 10u) << "the terrain comes in several objects";
  for (std::int32_t code : scene.ObjectCodes) EXPECT_EQ(code, 4);
  // Both bounds are written as triangles times three vertices: 172800 to 211500 records.
  EXPECT_GE(scene.Stored.size(), 3u * 57600);
  EXPECT_LE(scene.Stored.size(), 3u * 70500);
  Box box;
  std::set<std::uint32_t> colours;
  std::size_t notUnit = 0, notUp = 0;
  for (const TerrainVertexRecord& v : scene.Stored) {
    box.Add(v.X, v.Y, v.Z);
    colours.insert(v.Colour);
    const double length =
        std::sqrt(double(v.NormalX) * v.NormalX + double(v.NormalY) * v.NormalY + double(v.NormalZ) * v.NormalZ);
    // A true comparison adds 1, so a bad build gives one count rather than a failure for each
    // vertex.
    notUnit += std::fabs(length - 1.0) > 1e-5;
    // Negated rather than written as <= 0, so that a NaN is counted too.
    notUp += !(v.NormalZ > 0);
  }
  EXPECT_EQ(notUnit, 0u) << "normals not of unit length";
  EXPECT_EQ(notUp, 0u) << "normals pointing down or sideways";
  EXPECT_GE(colours.size(), 200u) << "hypsometric tints: hundreds of distinct colour words";
  // The set is ordered, so its last element is the largest word; if that is below 1 << 24, so are
  // the others.
  EXPECT_LT(*colours.rbegin(), 1u << 24) << "byte 3 of a colour word is set";
  // The frame of the carried terrain (x -8.4 .. 10.2, y -5.7 .. 5.6, z 0 .. 0.65), give or take
  // what a true-shape projection of the real outline allows.
  EXPECT_LT(box.Lo[0], -7.5f);
  EXPECT_GT(box.Lo[0], -9.0f);
  EXPECT_GT(box.Hi[0], 9.0f);
  EXPECT_LT(box.Hi[0], 10.5f);
  EXPECT_LT(box.Lo[1], -5.0f);
  EXPECT_GT(box.Lo[1], -6.2f);
  EXPECT_GT(box.Hi[1], 5.0f);
  EXPECT_LT(box.Hi[1], 6.2f);
  // Exact, unlike the other limits: the lowest vertex stands at zero itself.
  EXPECT_EQ(box.Lo[2], 0.0f);
  EXPECT_GT(box.Hi[2], 0.55f);
  EXPECT_LT(box.Hi[2], 0.75f);
}

TEST(IdData, HasTheWaterLayerLikeTheCarriedOneFirstAndTheTownsAfterIt) {
  const DrawnScene& scene = BuiltScene();
  ASSERT_EQ(scene.Layers.size(), 2u) << "water, then towns (tests/data/TownsLayerTest.cpp)";
  const DrawnLayer& layer = scene.Layers[0];
  EXPECT_EQ(layer.Name, "\xC2\xEE\xE4\xED\xE8\x20\xE1\xE0\xF1\xE5\xE9\xED\xE8");  // "Водни басейни", windows-1251
  EXPECT_EQ(layer.Flag, 1);
  EXPECT_EQ(layer.Tag, 16711680);
}

TEST(IdData, OverlaysAreBlueUnstippledFillsAndLineStripsOnTheTerrain) {
  Box terrain, overlay;
  for (const TerrainVertexRecord& v : BuiltScene().Stored) terrain.Add(v.X, v.Y, v.Z);
  std::size_t fills = 0, lines = 0, others = 0;
  for (const DrawnPart& part : BuiltScene().Layers.at(0).Parts) {
    // Red is in the low byte: 0xB4 is 180 for blue, 0x40 is 64 for green, 0x00 is red.
    EXPECT_EQ(part.Colour, 0xB44000u) << "colour (0, 64, 180)";
    EXPECT_FALSE(part.Stipple);
    if (part.Primitive == GL_TRIANGLES)
      ++fills;
    else if (part.Primitive == GL_LINE_STRIP)
      ++lines;
    else
      ++others;
    for (const blob::Vec3& v : part.Vertices) overlay.Add(v.X, v.Y, v.Z);
  }
  EXPECT_GE(fills, 5u) << "GSHHG's lakes in Bulgaria: the larger reservoirs and coastal lakes";
  EXPECT_GE(lines, 50u);
  EXPECT_EQ(others, 0u);
  // Compares the two boxes only, not each point with the ground below it. On the z axis this keeps
  // lifted water from rising above the highest terrain vertex, but for 1e-5 of slack.
  for (int a = 0; a < 3; ++a) {
    EXPECT_GE(overlay.Lo[a], terrain.Lo[a]);
    EXPECT_LE(overlay.Hi[a], terrain.Hi[a] + 1e-5f);
  }
}

TEST(IdData, LakesAreStyledShapesOfUnstyledParts) {
  for (const blob::Shape& shape : BuiltRecords().Scene.Layers.at(0).Shapes) {
    if (shape.ShapeStyle.Flags == 0) continue;  // the rivers
    // Lakes carry their style once, on the shape, and rivers on each part. The two flag values
    // share 0x60 and differ in the primitive: 0x04 here, 0x02 for line strips.
    EXPECT_EQ(shape.ShapeStyle.Flags, 0x64) << "style present, triangles, attribute block";
    EXPECT_EQ(shape.ShapeStyle.Attributes.Key, "NAM");
    ASSERT_EQ(shape.ShapeStyle.Attributes.Pairs.size(), 1u);
    EXPECT_EQ(shape.ShapeStyle.Attributes.Pairs[0].first, "NAM");
    ASSERT_FALSE(shape.Parts.empty());
    for (const blob::Part& part : shape.Parts) {
      EXPECT_EQ(part.PartStyle.Flags, 0);
      EXPECT_EQ(part.Vertices.size() % 3, 0u) << "a triangle list";
    }
  }
}

TEST(IdData, RiversAreOneUnstyledShapeOfStyledLineStrips) {
  const std::vector<blob::Shape>& shapes = BuiltRecords().Scene.Layers.at(0).Shapes;
  const auto unstyled =
      std::count_if(shapes.begin(), shapes.end(), [](const blob::Shape& s) { return s.ShapeStyle.Flags == 0; });
  ASSERT_EQ(unstyled, 1);
  // The count of one just above means that the list is not empty, and with this check that every
  // shape before the last is styled.
  ASSERT_EQ(shapes.back().ShapeStyle.Flags, 0) << "rivers come last, drawn over the lakes";
  // Digits, a comma and exactly two decimals: "12,34" matches, "12.34" and "1,5" do not. A match
  // also guarantees the comma that is replaced below.
  const std::regex length("[0-9]+,[0-9][0-9]");
  for (const blob::Part& part : shapes.back().Parts) {
    const blob::Style& style = part.PartStyle;
    EXPECT_EQ(style.Flags, 0x62) << "style present, line strip, attribute block";
    EXPECT_EQ(style.Attributes.Key, "NAM");
    ASSERT_EQ(style.Attributes.Pairs.size(), 2u);
    EXPECT_EQ(style.Attributes.Pairs[0].first, "NAM");
    EXPECT_EQ(style.Attributes.Pairs[1].first, "LENGTH");
    const std::string& km = style.Attributes.Pairs[1].second;
    ASSERT_TRUE(std::regex_match(km, length)) << km;
    // The stated length is the stretch's own, to within the projection's scale error.
    double units = 0;
    // Measured in x and y alone, so the lift and the slope of the ground add nothing to the
    // length.
    for (std::size_t k = 1; k < part.Vertices.size(); ++k)
      units += std::hypot(part.Vertices[k].X - part.Vertices[k - 1].X, part.Vertices[k].Y - part.Vertices[k - 1].Y);
    std::string dotted = km;
    dotted[dotted.find(',')] = '.';
    const double stated = std::stod(dotted);
    // The fixed 0.02 keeps short stretches from failing on two-decimal rounding: 0,10 may be off
    // by 0.025, while 10,00 may be off by 0.52.
    EXPECT_NEAR(units * scenebuild::kKmPerUnit, stated, 0.05 * stated + 0.02) << km;
  }
}

}  // namespace
}  // namespace scenetest
