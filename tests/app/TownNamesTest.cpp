// SPDX-License-Identifier: MIT
// The towns' names under the pointer, on the headless backend with a scene of four towns on a flat
// map at z 0 (tests/app/MakeFixtures.cpp): where each is found at the start view, worked out here
// from the eye's 12 units and the 60 degree field of view; how near the pointer must be; which of
// two wins; that the names follow the view; and that no tip comes during a drag or draws a frame.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "app/TownPicker.h"
#include "app/TownRecords.h"
#include "scene/CompileScene.h"
#include "scene/MemoryStream.h"
#include "scene/SceneFormat.h"
#include "support/glrecorder/GLSink.h"
#include "tests/app/ViewRig.h"
#include "toolkit/Tip.h"
#include "tools/blobwriter/BlobWriter.h"

using namespace tk;

namespace {

constexpr char kSofia[] =
    "София – 1\u202F152\u202F556 жители";  // U+202F, the narrow no-break space, between the groups
constexpr char kPernik[] = "Перник – 82\u202F467 жители";
constexpr char kVidin[] = "Видин – 54\u202F409 жители";

struct Spot {
  double X, Y;
};

class TownNamesTest : public ::testing::Test {
 protected:
  TownNamesTest() { Rig.ShowWindow(); }

  TOpenGLPanel& Panel() { return *Rig.View().GLPanel(); }
  // Where a point of the map's plane is drawn with the eye `distance` straight above the origin:
  // the panel's height spans 2 * distance * tan 30 degrees, pixel centres at whole numbers.
  Spot Drawn(double x, double y, double distance = 12.0) {
    const double w = Panel().ClientWidth(), h = Panel().ClientHeight();
    const double scale = h / (2 * distance * std::tan(std::numbers::pi / 6));
    return {w / 2 - 0.5 + x * scale, h / 2 - 0.5 - y * scale};
  }
  static TPoint Nearest(Spot s) { return {static_cast<int>(std::lround(s.X)), static_cast<int>(std::lround(s.Y))}; }

  void Wait(int ms) {
    Rig.Screen.Advance(ms);
    Rig.Process();
  }
  // The pointer leaves the map, comes back onto `at` and rests there for the pause.
  std::string RestAt(TPoint at) {
    Rig.MoveTo(*Rig.View().ImageLogo, 20, 20);
    Rig.MoveTo(Panel(), at.X, at.Y);
    Wait(600);
    return Tip();
  }
  std::string Tip() const { return Rig.Screen.Tip().Shown ? Rig.Screen.Tip().Text : std::string(); }
  int ShowTipCalls() const {
    int n = 0;
    for (const std::string& line : Rig.Screen.Log()) n += line.rfind("ShowTip(", 0) == 0 ? 1 : 0;
    return n;
  }

  ViewRig Rig;
};

TEST_F(TownNamesTest, TheTownsAreReadBesideTheLoaderWhoseLayersStayAsTheyWere) {
  ASSERT_EQ(Rig.View().Layers().Count(), 2u);
  EXPECT_EQ(Rig.View().Layers()[1]->Name, kTownsLayerName);
  const std::vector<Town>& towns = Rig.View().Towns()->Towns();
  ASSERT_EQ(towns.size(), 4u);
  EXPECT_EQ(towns[0].Name, "София");
  EXPECT_EQ(towns[0].Population, "1152556");
  EXPECT_EQ(towns[1].Name, "Перник");
  EXPECT_EQ((std::vector<float>{towns[1].X, towns[1].Y, towns[1].Z}), (std::vector<float>{-0.3f, 0, 0}));
  EXPECT_EQ(towns[3].Name, "Кошарица");
}

TEST_F(TownNamesTest, RestingOnATownShowsItsNameAndPopulationBelowThePointerAndDrawsNothing) {
  const TPoint sofia = Nearest(Drawn(0, 0));
  const int frames = Rig.Frames();
  Rig.Screen.ClearLog();
  EXPECT_EQ(RestAt(sofia), kSofia);
  const TPoint pointer = Rig.OnScreen(Panel(), sofia.X, sofia.Y);
  EXPECT_EQ(Rig.Screen.Tip().At, (TPoint{pointer.X, pointer.Y + kTipBelowPointer}));
  EXPECT_EQ(Rig.Frames(), frames) << "the tip drew a frame";
  EXPECT_EQ(ShowTipCalls(), 1);

  Rig.MoveTo(Panel(), sofia.X + 2, sofia.Y - 1);  // still on Sofia: it stays, shown once
  Wait(600);
  EXPECT_EQ(Tip(), kSofia);
  EXPECT_EQ(ShowTipCalls(), 1);
  Rig.MoveTo(Panel(), sofia.X + 9, sofia.Y);  // off it: it goes at once
  EXPECT_EQ(Tip(), "");
  Wait(600);
  EXPECT_EQ(Tip(), "") << "nothing there";
  EXPECT_EQ(Rig.Frames(), frames);

  const std::string koshavitsa = RestAt(Nearest(Drawn(-2, -2)));
  EXPECT_EQ(koshavitsa, "Кошарица") << "a population that is no number is left out";
}

TEST_F(TownNamesTest, OnlyWithinFivePixelsOfTheDrawnPoint) {
  const Spot vidin = Drawn(1, 1);
  const TPoint at = Nearest(vidin);
  for (int dy = -7; dy <= 7; ++dy)
    for (int dx = -7; dx <= 7; ++dx) {
      const TPoint p{at.X + dx, at.Y + dy};
      const double distance = std::hypot(p.X - vidin.X, p.Y - vidin.Y);
      if (std::fabs(distance - 5) < 0.05) continue;  // too close to call
      EXPECT_EQ(RestAt(p), distance < 5 ? kVidin : "") << dx << ", " << dy << ": " << distance << " px";
    }
}

TEST_F(TownNamesTest, TheNearestOfTwoTownsWins) {
  const Spot sofia = Drawn(0, 0), pernik = Drawn(-0.3, 0);
  ASSERT_LT(sofia.X - pernik.X, 10) << "both within reach of the pointer between them";
  for (int x = static_cast<int>(std::ceil(pernik.X)); x <= static_cast<int>(std::floor(sofia.X)); ++x) {
    const TPoint p{x, Nearest(sofia).Y};
    const double toSofia = std::hypot(p.X - sofia.X, p.Y - sofia.Y),
                 toPernik = std::hypot(p.X - pernik.X, p.Y - pernik.Y);
    EXPECT_EQ(RestAt(p), toSofia < toPernik ? kSofia : kPernik) << x;
  }
}

TEST_F(TownNamesTest, TheNamesFollowTheViewAfterEveryFrame) {
  TForm3DView& v = Rig.View();
  for (int i = 0; i < 90; ++i) v.ApplyAction(10, 2);  // a quarter turn anticlockwise: Vidin to (-1, 1)
  EXPECT_EQ(RestAt(Nearest(Drawn(-1, 1))), kVidin);
  EXPECT_EQ(RestAt(Nearest(Drawn(1, 1))), "") << "nothing left where it was";
  v.ApplyAction(20, 0);                               // reset
  for (int i = 0; i < 20; ++i) v.ApplyAction(30, 2);  // two units nearer
  EXPECT_EQ(RestAt(Nearest(Drawn(1, 1, 10))), kVidin);
  EXPECT_EQ(RestAt(Nearest(Drawn(1, 1))), "");
}

TEST_F(TownNamesTest, NoTipWhileDraggingOrWhileAButtonIsHeldOnTheMap) {
  const TPoint sofia = Nearest(Drawn(0, 0));
  for (const TMouseButton button : {mbLeft, mbRight}) {
    Rig.MoveTo(*Rig.View().ImageLogo, 20, 20);
    Rig.Screen.Advance(1000);  // no double-click with the last press
    Rig.MoveTo(Panel(), sofia.X, sofia.Y);
    Rig.Screen.ClearLog();
    Rig.Screen.Press(button);
    Rig.Process();
    Wait(1000);                              // held, resting on Sofia
    for (int step = 0; step < 30; ++step) {  // dragging across the map, and back
      const int dx = step < 15 ? step : 30 - step;
      Rig.MoveTo(Panel(), sofia.X + dx, sofia.Y, button == mbLeft ? ssLeft : ssRight);
      Wait(100);
    }
    Wait(1000);
    EXPECT_EQ(ShowTipCalls(), 0) << (button == mbLeft ? "left" : "right");
    Rig.Screen.Release(button);
    Rig.Process();
    Rig.View().ApplyAction(20, 0);  // the start view again for the next round
  }
}

TEST(TownTips, GroupThePopulationsDigitsByThrees) {
  const std::pair<const char*, const char*> cases[] = {
      {"7", "Град – 7 жители"},
      {"999", "Град – 999 жители"},
      {"1000", "Град – 1\u202F000 жители"},
      {"15027", "Град – 15\u202F027 жители"},
      {"1152556", "Град – 1\u202F152\u202F556 жители"},
      {"", "Град"},
      {"12a", "Град"},
  };
  for (const auto& [population, tip] : cases) EXPECT_EQ(TownPicker::TipText({"Град", population}), tip) << population;
}

// The towns the loader tells a collector of while it compiles `bytes`, GL going nowhere.
std::vector<Town> CollectTowns(const std::vector<std::uint8_t>& bytes) {
  MemoryStream stream(bytes);
  BinaryImport reader(stream);
  TownCollector towns;
  reader.Observer = &towns;
  PtrArray<Layer> layers;
  glrec::ScopedSink discarding(nullptr);
  try {
    CompileScene(reader, 1, layers);
  } catch (const std::invalid_argument&) {
    // Cut short: the towns read so far are all there are.
  }
  return std::move(towns.Towns());
}

TEST(TownTips, TheCollectorFindsThemInTheTownsLayerAloneAndKeepsWhatCameBeforeACut) {
  using namespace blob;
  const AttributeBlock named{"NAM", {{"NAM", "\xC2\xE0\xF0\xED\xE0"}, {"POP", "312770"}}};  // Варна
  auto point = [&](float x) { return ShapeOf(StyleOf(0x60, 0, named), {PartOf({}, {{x, 0, 0}})}); };
  Scene scene;
  scene.Layers.push_back({"water", 1, 0, {point(1)}});  // named, but not a town
  scene.Layers.push_back(
      {std::string(kTownsLayerName), 1, 0, {point(2), ShapeOf(StyleOf(0), {PartOf({}, {{5, 5, 5}})}), point(3)}});
  const std::vector<std::uint8_t> bytes = WriteScene(scene);
  const std::vector<Town> towns = CollectTowns(bytes);
  ASSERT_EQ(towns.size(), 2u) << "the unnamed shape is no town";
  EXPECT_EQ(towns[0].Name, "Варна");
  EXPECT_EQ(towns[0].Population, "312770");
  EXPECT_EQ(towns[0].X, 2);
  EXPECT_EQ(towns[1].X, 3);
  const std::vector<std::uint8_t> cut(bytes.begin(), bytes.end() - 20);  // inside the last town
  EXPECT_EQ(CollectTowns(cut).size(), 1u);
  EXPECT_TRUE(CollectTowns({}).empty());
}

}  // namespace
