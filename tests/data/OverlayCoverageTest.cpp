// SPDX-License-Identifier: MIT
// The built map on real Mesa pixels: from above, every pixel that the water layer covers when it
// is drawn alone still shows it in the full frame, where the lit terrain is drawn after it with
// GL_LESS. Rivers are one-pixel lines in valleys, so this fails when their lift above the terrain
// is too small for the ground rising on both banks within the line's half-pixel width. The towns'
// points, discs three pixels across, show whole in every view; the frame the towns layer is
// drawn into differs from the frame without it in their pixels alone; and the matrices the
// viewer works out for naming the towns are those that GL draws the frame with.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "app/FrameMatrices.h"
#include "app/TownPicker.h"
#include "support/realwindow/RealWindow.h"
#include "support/x11test/ImageCompare.h"
#include "tests/data/FramePasses.h"
#include "tests/data/WaterVisibility.h"

namespace scenetest {
namespace {

// Hidden pixels allowed, as a fraction of those the water covers.
constexpr double kHiddenAllowed = 0.005;

// A view reached by the toolbar's actions from the start view: (group, index) pairs, each done
// `Times` times.
struct Step {
  int Group, Index, Times;
};
struct ViewCase {
  const char* Name;
  std::vector<Step> Steps;
};
void PrintTo(const ViewCase& c, std::ostream* out) { *out << c.Name; }

class OverlayCoverage : public ::testing::TestWithParam<ViewCase> {};

TEST_P(OverlayCoverage, EveryWaterPixelDrawnAloneShowsInTheFullFrame) {
  RealWindow window;
  TForm3DView& view = window.View();
  for (const Step& step : GetParam().Steps)
    for (int i = 0; i < step.Times; ++i) view.ApplyAction(step.Group, step.Index);
  view.DrawScene();
  const tk::TBitmap full = window.Read();
  DrawLayerAlone(view, kWaterLayer);
  const tk::TBitmap alone = window.Read();
  ASSERT_EQ(full.Pixels().size(), alone.Pixels().size());

  std::size_t covered = 0, hidden = 0;
  tk::TBitmap missing = alone;  // the hidden pixels in white over the layer, for a failure
  for (std::size_t i = 0; i < alone.Pixels().size(); ++i) {
    if (alone.Pixels()[i] == 0) continue;
    ASSERT_EQ(alone.Pixels()[i], kWaterPixel) << "the layer alone is drawn in its own colour";
    ++covered;
    // A town's point over the water hides it as it should.
    if (full.Pixels()[i] != kWaterPixel && full.Pixels()[i] != kTownPixel) {
      ++hidden;
      missing.Pixels()[i] = 0xFFFFFF;
    }
  }
  ASSERT_GT(covered, 500u) << "the view shows water";
  const double fraction = static_cast<double>(hidden) / static_cast<double>(covered);
  std::printf("%s: %zu of %zu water pixels hidden (%.3f %%)\n", GetParam().Name, hidden, covered, 100 * fraction);
  if (fraction > kHiddenAllowed) {
    ADD_FAILURE() << hidden << " of " << covered << " water pixels hidden by the terrain (marked white in the"
                  << " expected image): "
                  << ::testing::PrintToString(
                         x11test::SaveFailureImages(std::string("coverage-") + GetParam().Name, full, &missing));
  }
}

// The view of the case, its full frame, and a layer drawn alone.
class TownCoverage : public ::testing::TestWithParam<ViewCase> {
 protected:
  void SetUp() override {
    for (const Step& step : GetParam().Steps)
      for (int i = 0; i < step.Times; ++i) View().ApplyAction(step.Group, step.Index);
    View().DrawScene();
    Full = Window.Read();
  }
  TForm3DView& View() { return Window.View(); }
  tk::TBitmap Alone(std::size_t layer) {
    DrawLayerAlone(View(), layer);
    return Window.Read();
  }

  RealWindow Window;
  tk::TBitmap Full;
};

TEST_P(TownCoverage, EveryTownsPointShowsWholeInTheFullFrame) {
  const tk::TBitmap towns = Alone(kTownsLayer);
  std::size_t covered = 0, hidden = 0, underWater = 0;
  tk::TBitmap missing = towns;  // the hidden pixels in white over the layer, for a failure
  for (std::size_t i = 0; i < towns.Pixels().size(); ++i) {
    if (towns.Pixels()[i] == 0) continue;
    ASSERT_EQ(towns.Pixels()[i], kTownPixel) << "the layer alone is drawn in its own colour";
    ++covered;
    // A river line lifted higher than a town beside it is drawn over the town's edge: an overlay
    // in front of another, not the terrain hiding it.
    if (Full.Pixels()[i] == kWaterPixel) {
      ++underWater;
    } else if (Full.Pixels()[i] != kTownPixel) {
      ++hidden;
      missing.Pixels()[i] = 0xFFFFFF;
    }
  }
  std::printf("%s: %zu of %zu town pixels hidden, %zu under a river\n", GetParam().Name, hidden, covered, underWater);
  EXPECT_LT(underWater, 10u);
  EXPECT_GT(covered, 50u) << "the view shows towns";
  if (hidden > 0) {
    ADD_FAILURE() << hidden << " of " << covered << " town pixels hidden by the terrain (marked white): "
                  << ::testing::PrintToString(
                         x11test::SaveFailureImages(std::string("towns-") + GetParam().Name, Full, &missing));
  }
}

// Where the viewer places the towns after a frame is where GL drew them: the matrices it works
// out equal those GL holds while drawing, and each town's pixel shows the towns' colour.
TEST_P(TownCoverage, TheTownsAreFoundWhereTheFrameDrewThem) {
  const TForm3DView::ViewState s = View().View();
  glPushMatrix();
  glTranslated(s.PosX, s.PosY, s.PosZ);
  glRotated(s.RotX, 1.0, 0.0, 0.0);
  glRotated(s.RotY, 0.0, 1.0, 0.0);
  glRotated(s.RotZ, 0.0, 0.0, 1.0);
  GLdouble modelview[16], projection[16];
  GLint viewport[4];
  glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  glGetIntegerv(GL_VIEWPORT, viewport);
  glPopMatrix();
  const FrameMatrices worked = MatricesOf(s, Full.Width(), Full.Height());
  for (int k = 0; k < 16; ++k) {
    EXPECT_NEAR(worked.Modelview[k], modelview[k], 1e-5 * (1 + std::fabs(modelview[k]))) << "modelview " << k;
    EXPECT_NEAR(worked.Projection[k], projection[k], 1e-6 * (1 + std::fabs(projection[k]))) << "projection " << k;
  }
  for (int k = 0; k < 4; ++k) EXPECT_EQ(worked.Viewport[k], viewport[k]) << "viewport " << k;

  const TownPicker& picker = *View().Towns();
  ASSERT_EQ(picker.Towns().size(), 55u);
  std::size_t inView = 0;
  for (std::size_t k = 0; k < picker.Towns().size(); ++k) {
    const auto& place = picker.Drawn()[k];
    ASSERT_TRUE(place.has_value()) << picker.Towns()[k].Name;
    const long x = std::lround(place->X);
    const long y = std::lround(place->Y);
    if (x < 0 || y < 0 || x >= Full.Width() || y >= Full.Height()) continue;
    ++inView;
    EXPECT_EQ(Full.Pixels()[static_cast<std::size_t>(y * Full.Width() + x)], kTownPixel)
        << picker.Towns()[k].Name << " at " << place->X << ", " << place->Y;
  }
  if (GetParam().Steps.empty()) {
    EXPECT_EQ(inView, 55u) << "the start view shows every town";
  }
}

// The towns layer changes the frame in the pixels of its points and nowhere else.
TEST_P(TownCoverage, TheTownsChangeTheFrameOnlyByTheirPoints) {
  DrawFrameWith(View(), {kWaterLayer, kTownsLayer});
  ASSERT_TRUE(Window.Read() == Full) << "the test draws the frame as the viewer does";
  DrawFrameWith(View(), {kWaterLayer});
  const tk::TBitmap without = Window.Read();
  const tk::TBitmap towns = Alone(kTownsLayer);
  std::size_t changed = 0, elsewhere = 0, unchanged = 0;
  for (std::size_t i = 0; i < Full.Pixels().size(); ++i) {
    const bool differs = Full.Pixels()[i] != without.Pixels()[i], town = towns.Pixels()[i] != 0;
    changed += differs;
    elsewhere += differs && !town;
    unchanged += town && !differs && Full.Pixels()[i] != kWaterPixel;  // a river over a town's edge stays
  }
  EXPECT_GT(changed, 50u);
  EXPECT_EQ(elsewhere, 0u) << "pixels changed away from the towns' points";
  EXPECT_EQ(unchanged, 0u) << "town pixels that show the frame without them";
}

// Rotations by a degree: (10, 0) and (10, 5) tilt about the screen's horizontal axis one way and
// the other, (10, 1) turns about its vertical, (10, 2) spins about the map's height axis. Moves: (30, 2) zooms in by
// 0.1, (30, 4) pans right by 0.2, (30, 0) pans up by 0.2.
const auto kViews =
    ::testing::Values(ViewCase{"start", {}},
                      // Spun by 45 degrees: rivers cross the pixel grid at other angles.
                      ViewCase{"spun", {{10, 2, 45}}},
                      // The Struma valley in the south-west, from half the distance.
                      ViewCase{"zoomed", {{30, 2, 60}, {30, 4, 29}, {30, 0, 17}}},
                      // A third of the distance over the Iskar gorge, spun by 30 degrees.
                      ViewCase{"near-spun", {{30, 2, 80}, {10, 2, 30}, {30, 4, 25}, {30, 0, 8}}},
                      // Slightly tilted: the north edge away from the eye, then the south edge
                      // away and the map turned a little about the screen's vertical.
                      ViewCase{"tilted", {{10, 0, 10}}}, ViewCase{"tilted-turned", {{10, 5, 8}, {10, 1, 8}}});
std::string ViewName(const ::testing::TestParamInfo<ViewCase>& info) {
  std::string name = info.param.Name;
  for (char& c : name)
    if (c == '-') c = '_';
  return name;
}
INSTANTIATE_TEST_SUITE_P(FromAbove, OverlayCoverage, kViews, ViewName);
INSTANTIATE_TEST_SUITE_P(FromAbove, TownCoverage, kViews, ViewName);

}  // namespace
}  // namespace scenetest
