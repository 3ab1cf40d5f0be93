// The built ID_DATA: its layout from first to last byte, and the figures it must meet.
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

struct Box {
  float Lo[3] = {1e9f, 1e9f, 1e9f}, Hi[3] = {-1e9f, -1e9f, -1e9f};
  void Add(const blob::Vec3& p) {
    const float v[3] = {p.X, p.Y, p.Z};
    for (int a = 0; a < 3; ++a) Lo[a] = std::min(Lo[a], v[a]), Hi[a] = std::max(Hi[a], v[a]);
  }
};

TEST(IdData, ReadsToItsLastByteWithTheTerminator) {
  EXPECT_EQ(BuiltBlob().TerminatorEnd, BuiltBlobBytes().size());
  const std::vector<std::uint8_t>& bytes = BuiltBlobBytes();
  const std::string tail(bytes.end() - 11, bytes.end());
  EXPECT_EQ(tail, std::string("\x07\0\0\0--END--", 11));
}

TEST(IdData, IsWhatTheBuilderMakesFromTheExtracts) {
  // Same inputs, same bytes: the file in the build tree is today's builder on today's extracts.
  EXPECT_EQ(blob::WriteScene(scenebuild::BuildScene(SceneDataDir())), BuiltBlobBytes());
}

TEST(IdData, TerrainHasTheCarriedScale) {
  const blob::Scene& scene = BuiltBlob().Scene;
  std::size_t triangles = 0;
  Box box;
  std::set<std::uint32_t> colours;
  for (const blob::TerrainObject& object : scene.Terrain) {
    EXPECT_EQ(object.Code, 4);
    ASSERT_EQ(object.Vertices.size() % 3, 0u);
    triangles += object.Vertices.size() / 3;
    for (const blob::TerrainVertex& v : object.Vertices) {
      box.Add(v.Position);
      colours.insert(v.Colour);
      const double length = std::sqrt(double(v.Normal.X) * v.Normal.X + double(v.Normal.Y) * v.Normal.Y +
                                      double(v.Normal.Z) * v.Normal.Z);
      ASSERT_NEAR(length, 1.0, 1e-5) << "a normal is not of unit length";
      ASSERT_GT(v.Normal.Z, 0.0f) << "a normal points down or sideways";
      ASSERT_EQ(v.Colour >> 24, 0u) << "byte 3 of a colour word is set";
    }
  }
  EXPECT_GE(scene.Terrain.size(), 10u) << "the terrain comes in several objects";
  EXPECT_GE(triangles, 57600u);
  EXPECT_LE(triangles, 70500u);
  EXPECT_GE(colours.size(), 200u) << "hypsometric tints: hundreds of distinct colour words";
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
  EXPECT_EQ(box.Lo[2], 0.0f);
  EXPECT_GT(box.Hi[2], 0.55f);
  EXPECT_LT(box.Hi[2], 0.75f);
}

TEST(IdData, HasOneWaterLayerLikeTheCarriedOne) {
  const blob::Scene& scene = BuiltBlob().Scene;
  ASSERT_EQ(scene.Layers.size(), 1u);
  const blob::LayerRecord& layer = scene.Layers[0];
  EXPECT_EQ(layer.Name, "\xC2\xEE\xE4\xED\xE8\x20\xE1\xE0\xF1\xE5\xE9\xED\xE8");  // "Водни басейни", windows-1251
  EXPECT_EQ(layer.Flag, 1);
  EXPECT_EQ(layer.Tag, 16711680);
}

TEST(IdData, LakesAreStyledShapesOfUnstyledTriangleParts) {
  std::size_t lakes = 0;
  for (const blob::Shape& shape : BuiltBlob().Scene.Layers.at(0).Shapes) {
    if (shape.ShapeStyle.Flags == 0) continue;  // the rivers
    ++lakes;
    EXPECT_EQ(shape.ShapeStyle.Flags, 0x64);
    EXPECT_EQ(shape.ShapeStyle.Attributes.Key, "NAM");
    ASSERT_EQ(shape.ShapeStyle.Attributes.Pairs.size(), 1u);
    EXPECT_EQ(shape.ShapeStyle.Attributes.Pairs[0].first, "NAM");
    ASSERT_FALSE(shape.Parts.empty());
    for (const blob::Part& part : shape.Parts) {
      EXPECT_EQ(part.PartStyle.Flags, 0);
      EXPECT_FALSE(part.Vertices.empty());
      EXPECT_EQ(part.Vertices.size() % 3, 0u) << "a triangle list";
    }
  }
  EXPECT_GE(lakes, 5u) << "GSHHG's lakes in Bulgaria: the larger reservoirs and coastal lakes";
}

TEST(IdData, RiversAreOneUnstyledShapeOfStyledLineStrips) {
  const std::vector<blob::Shape>& shapes = BuiltBlob().Scene.Layers.at(0).Shapes;
  const auto rivers = std::count_if(shapes.begin(), shapes.end(), [](const blob::Shape& s) { return s.ShapeStyle.Flags == 0; });
  ASSERT_EQ(rivers, 1);
  ASSERT_EQ(shapes.back().ShapeStyle.Flags, 0) << "rivers come last, drawn over the lakes";
  const std::regex length("[0-9]+,[0-9][0-9]");
  for (const blob::Part& part : shapes.back().Parts) {
    const blob::Style& style = part.PartStyle;
    EXPECT_EQ(style.Flags, 0x62);
    EXPECT_EQ(style.Attributes.Key, "NAM");
    ASSERT_EQ(style.Attributes.Pairs.size(), 2u);
    EXPECT_EQ(style.Attributes.Pairs[0].first, "NAM");
    EXPECT_EQ(style.Attributes.Pairs[1].first, "LENGTH");
    const std::string& km = style.Attributes.Pairs[1].second;
    ASSERT_TRUE(std::regex_match(km, length)) << km;
    ASSERT_GE(part.Vertices.size(), 2u);
    // The stated length is the stretch's own, to within the projection's scale error.
    double units = 0;
    for (std::size_t k = 1; k < part.Vertices.size(); ++k)
      units += std::hypot(part.Vertices[k].X - part.Vertices[k - 1].X, part.Vertices[k].Y - part.Vertices[k - 1].Y);
    std::string dotted = km;
    dotted[dotted.find(',')] = '.';
    const double stated = std::stod(dotted);
    EXPECT_NEAR(units * scenebuild::kKmPerUnit, stated, 0.05 * stated + 0.02) << km;
  }
  EXPECT_GE(shapes.back().Parts.size(), 50u);
}

TEST(IdData, EveryOverlayIsBlueUnstippledAndOnTheTerrain) {
  Box terrain, overlay;
  for (const blob::TerrainObject& object : BuiltBlob().Scene.Terrain)
    for (const blob::TerrainVertex& v : object.Vertices) terrain.Add(v.Position);
  ForEachPart(BuiltBlob().Scene, [&](const blob::Shape& shape, const blob::Part& part) {
    for (const blob::Style* style : {&shape.ShapeStyle, &part.PartStyle}) {
      EXPECT_EQ(style->Flags & 0x10, 0) << "stipple";
      if (style->Flags & 0x20) {
        EXPECT_EQ(style->Colour, 0x00B44000u) << "colour bytes 00 40 B4 00";
      }
    }
    for (const blob::Vec3& v : part.Vertices) overlay.Add(v);
  });
  for (int a = 0; a < 3; ++a) {
    EXPECT_GE(overlay.Lo[a], terrain.Lo[a]);
    EXPECT_LE(overlay.Hi[a], terrain.Hi[a] + 1e-5f);
  }
}

}  // namespace
}  // namespace scenetest
