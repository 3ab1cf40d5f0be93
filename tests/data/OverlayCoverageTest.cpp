// SPDX-License-Identifier: MIT
// The built map on real Mesa pixels: from above, every pixel that the water layer covers when it
// is drawn alone still shows it in the full frame, where the lit terrain is drawn after it with
// GL_LESS. Rivers are one-pixel lines in valleys, so this fails when their lift above the terrain
// is too small for the ground rising on both banks within the line's half-pixel width.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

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
  DrawLayersAlone(view);
  const tk::TBitmap alone = window.Read();
  ASSERT_EQ(full.Pixels().size(), alone.Pixels().size());

  std::size_t covered = 0, hidden = 0;
  tk::TBitmap missing = alone;  // the hidden pixels in white over the layer, for a failure
  for (std::size_t i = 0; i < alone.Pixels().size(); ++i) {
    if (alone.Pixels()[i] == 0) continue;
    ASSERT_EQ(alone.Pixels()[i], kWaterPixel) << "the layer alone is drawn in its own colour";
    ++covered;
    if (full.Pixels()[i] != kWaterPixel) {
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

// Rotations by a degree: (10, 0) and (10, 5) tilt about the screen's horizontal axis one way and
// the other, (10, 1) turns about its vertical, (10, 2) spins about the map's height axis. Moves: (30, 2) zooms in by
// 0.1, (30, 4) pans right by 0.2, (30, 0) pans up by 0.2.
INSTANTIATE_TEST_SUITE_P(FromAbove, OverlayCoverage,
                         ::testing::Values(ViewCase{"start", {}},
                                           // Spun by 45 degrees: rivers cross the pixel grid at other angles.
                                           ViewCase{"spun", {{10, 2, 45}}},
                                           // The Struma valley in the south-west, from half the distance.
                                           ViewCase{"zoomed", {{30, 2, 60}, {30, 4, 29}, {30, 0, 17}}},
                                           // A third of the distance over the Iskar gorge, spun by 30 degrees.
                                           ViewCase{"near-spun", {{30, 2, 80}, {10, 2, 30}, {30, 4, 25}, {30, 0, 8}}},
                                           // Slightly tilted: the north edge away from the eye, then the south edge
                                           // away and the map turned a little about the screen's vertical.
                                           ViewCase{"tilted", {{10, 0, 10}}},
                                           ViewCase{"tilted-turned", {{10, 5, 8}, {10, 1, 8}}}),
                         [](const ::testing::TestParamInfo<ViewCase>& info) {
                           std::string name = info.param.Name;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
}  // namespace scenetest
