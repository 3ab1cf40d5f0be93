// SPDX-License-Identifier: MIT
// The towns layer of the built ID_DATA against its extract: one point per town, named and counted
// by its attribute block, in the towns' colour, at the town's place, and standing in front of the
// terrain across the width of its drawn disc.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>

#include "scene/Cp1251.h"
#include "scene/SceneFormat.h"
#include "tests/data/BuiltBlob.h"
#include "tests/data/TerrainSurface.h"
#include "tools/scenebuild/Projection.h"
#include "tools/scenebuild/TownList.h"

namespace scenetest {
namespace {

constexpr double kLowering = 0.0001;

const std::vector<scenebuild::Town>& ExtractTowns() {
  static const std::vector<scenebuild::Town> towns = scenebuild::ReadTowns(SceneDataDir() / "towns.txt");
  return towns;
}

const blob::LayerRecord& TownsRecord() { return BuiltRecords().Scene.Layers.at(1); }

TEST(TownsLayer, IsTheSecondLayerWithOneNamedPointShapePerTownOfTheExtract) {
  const DrawnScene& scene = BuiltScene();
  ASSERT_EQ(scene.Layers.size(), 2u);
  EXPECT_EQ(scene.Layers[1].Name, kTownsLayerName);
  EXPECT_EQ(scene.Layers[1].Name, "\xCD\xE0\xF1\xE5\xEB\xE5\xED\xE8 \xEC\xE5\xF1\xF2\xE0");  // "Населени места"
  EXPECT_EQ(scene.Layers[1].Flag, 1);

  // Every town of the extract lies inside the outline: none is left out.
  const std::vector<scenebuild::Town>& towns = ExtractTowns();
  const std::vector<blob::Shape>& shapes = TownsRecord().Shapes;
  ASSERT_EQ(shapes.size(), towns.size());
  EXPECT_EQ(towns.size(), 55u);
  for (std::size_t k = 0; k < shapes.size(); ++k) {
    const blob::Style& style = shapes[k].ShapeStyle;
    const std::string name = Cp1251ToUtf8(towns[k].Name);
    EXPECT_EQ(style.Flags, 0x60) << name << ": style present, points, attribute block";
    EXPECT_EQ(style.Colour, blob::Rgb(150, 30, 20)) << name;
    EXPECT_EQ(style.Attributes.Key, "NAM") << name;
    const std::vector<std::pair<std::string, std::string>> pairs = {{"NAM", towns[k].Name},
                                                                    {"POP", std::to_string(towns[k].Population)}};
    EXPECT_EQ(style.Attributes.Pairs, pairs) << name;
    ASSERT_EQ(shapes[k].Parts.size(), 1u) << name;
    EXPECT_EQ(shapes[k].Parts[0].PartStyle.Flags, 0) << name;
    ASSERT_EQ(shapes[k].Parts[0].Vertices.size(), 1u) << name;
    const blob::Vec3& v = shapes[k].Parts[0].Vertices[0];
    const scenebuild::Point2 place = scenebuild::Project(towns[k].Place);
    EXPECT_NEAR(v.X, place.X, 1e-6) << name;
    EXPECT_NEAR(v.Y, place.Y, 1e-6) << name;
  }
  // As the readers draw them: one unstippled point each, in the towns' colour.
  ASSERT_EQ(scene.Layers[1].Parts.size(), towns.size());
  for (const DrawnPart& part : scene.Layers[1].Parts) {
    EXPECT_EQ(part.Primitive, static_cast<GLenum>(GL_POINTS));
    EXPECT_EQ(part.Colour, blob::Rgb(150, 30, 20));
    EXPECT_FALSE(part.Stipple);
    EXPECT_EQ(part.Vertices.size(), 1u);
  }
  EXPECT_EQ(scene.Layers[1].AttributeBlocks, static_cast<std::int64_t>(towns.size()));
}

TEST(TownsLayer, HoldsTheCentreOfEveryProvince) {
  // The 28 oblasts' centres; Sofia is the centre of both Sofia City and Sofia Province.
  const char* const centres[] = {
      "Благоевград", "Бургас",       "Варна",     "Велико Търново", "Видин",    "Враца",     "Габрово",
      "Добрич",      "Кърджали",     "Кюстендил", "Ловеч",          "Монтана",  "Пазарджик", "Перник",
      "Плевен",      "Пловдив",      "Разград",   "Русе",           "Силистра", "Сливен",    "Смолян",
      "София",       "Стара Загора", "Търговище", "Хасково",        "Шумен",    "Ямбол",
  };
  std::set<std::string> names;
  for (const blob::Shape& shape : TownsRecord().Shapes)
    names.insert(Cp1251ToUtf8(shape.ShapeStyle.Attributes.Pairs.at(0).second));
  EXPECT_EQ(std::size(centres), 27u);
  for (const char* centre : centres) EXPECT_EQ(names.count(centre), 1u) << centre;
}

// Every point stands in front of the terrain as drawn everywhere under its disc at the start view
// (two pixels around it), and higher still where a view tilted by 10 degrees sees flat ground rise
// towards the eye, whatever its cap; and no higher than the steepest ground around a town asks.
TEST(TownsLayer, PointsStandInFrontOfTheGroundUnderTheirDisc) {
  const TerrainSurface surface(BuiltScene().Drawn);
  constexpr double kPixel = 2 * 12 * 0.57735026919 / 282;  // start view: 282 rows span 2 * 12 * tan 30
  const double tilt = std::tan(10 * std::numbers::pi / 180);
  constexpr int kDirections = 24;
  double highest = 0;
  for (const blob::Shape& shape : TownsRecord().Shapes) {
    const blob::Vec3& v = shape.Parts.at(0).Vertices.at(0);
    const std::string name = Cp1251ToUtf8(shape.ShapeStyle.Attributes.Pairs.at(0).second);
    const std::optional<double> here = surface.HeightAt(v.X, v.Y);
    ASSERT_TRUE(here.has_value()) << name;
    EXPECT_GE(v.Z - *here, kLowering) << name;
    highest = std::max(highest, v.Z - kLowering - *here);
    for (double reach : {kPixel, 2 * kPixel})
      for (int d = 0; d < kDirections; ++d) {
        const double angle = 2 * std::numbers::pi * (d + 0.5) / kDirections;
        const std::optional<double> aside =
            surface.HeightAt(v.X + reach * std::cos(angle), v.Y + reach * std::sin(angle));
        if (!aside) continue;  // beyond the country's edge
        EXPECT_GT(v.Z, *aside + tilt * reach) << name << ": the ground " << reach << " away at " << d;
      }
  }
  EXPECT_LT(highest, 0.12) << "the steepest town's lift";
}

}  // namespace
}  // namespace scenetest
