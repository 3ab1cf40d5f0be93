// SPDX-License-Identifier: MIT
// The built map on real Mesa pixels at the corners of the range of views the pads reach (eye 3
// to 30 units from the map's origin, tilted up to 60 degrees either way, spun 0 to 90 degrees)
// and at the start distance, in both window sizes: the water that the terrain hides there is
// hidden by ridges in front, not by the ground it lies on (WaterVisibility.h). And where the view
// is judged, the river lines' lift moves them less than a pixel off their valley floor.
//
// Rivers are one pixel wide at every distance, so the lift that keeps them whole grows with the
// eye's distance while the lift that does not show shrinks with it (docs/scene.md): tilted views
// from beyond the start distance lose river pixels, and are left to relief-water-report. Lakes
// only need to clear the depth rounding, and do so at every view.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/realwindow/RealWindow.h"
#include "support/x11test/ImageCompare.h"
#include "tests/data/PadViewGrid.h"
#include "tests/data/WaterVisibility.h"

namespace scenetest {
namespace {

// Faults allowed, as a fraction of the water pixels.
constexpr double kFaultsAllowed = 0.005;
// Line pixels allowed off their floor where the view is judged: a strip's last pixel, which the
// rasteriser keeps or drops by its sub-pixel place, may land a pixel beyond its floor's.
constexpr double kFloatingAllowed = 0.002;

struct Stop {
  PadView View;
  bool Rivers;  // whether the river lines are held to kFaultsAllowed here too
};

std::string Name(const PadView& v, ClientSize size) {
  char text[64];
  std::snprintf(text, sizeof text, "%gu-tilt%d-spin%d-%dx%d", v.Distance, v.Tilt, v.Spin, size.Width, size.Height);
  return text;
}

void ExpectFewFaults(const char* what, const WaterCount& c, const WaterVisibility& seen, const std::string& name) {
  if (static_cast<double>(c.Faults) <= kFaultsAllowed * static_cast<double>(c.Covered)) return;
  ADD_FAILURE() << c.Faults << " of " << c.Covered << " " << what << " pixels sank into the terrain they lie on"
                << " (white in the expected image, hidden by terrain in front in grey): "
                << ::testing::PrintToString(x11test::SaveFailureImages("water-" + name, seen.Full, &seen.Marked));
}

TEST(WaterGrid, TerrainHidesWaterOnlyWhereARidgeStandsInFront) {
  RealWindow window;
  const WaterGeometry& water = BuiltWater();
  // One walk through the corners, from the start view; each stop measured in both windows.
  const std::vector<Stop> stops{
      {CentredOn(0, 0, 0, 12, 0, 0), true},     {CentredOn(0, 0, 0, 12, 60, 0), true},
      {CentredOn(0, 0, 0, 12, -60, 0), true},   {CentredOn(0, 0, 0, 3, -60, 0), true},
      {CentredOn(0, 0, 0, 3, 0, 0), true},      {CentredOn(0, 0, 0, 3, 60, 0), true},
      {CentredOn(0, 0, 0, 3, 60, 90), true},    {CentredOn(0, 0, 0, 3, -60, 90), true},
      {CentredOn(0, 0, 0, 30, -60, 90), false}, {CentredOn(0, 0, 0, 30, 0, 90), true},
      {CentredOn(0, 0, 0, 30, 60, 90), false},  {CentredOn(0, 0, 0, 30, 60, 0), false},
      {CentredOn(0, 0, 0, 30, -60, 0), false},
  };
  for (const Stop& stop : stops) {
    WalkTo(window.View(), stop.View);
    for (ClientSize size : {kSmallClient, kLargeClient}) {
      ResizeClient(window, size);
      const std::string name = Name(stop.View, size);
      SCOPED_TRACE(name);
      const WaterVisibility seen = MeasureWaterVisibility(window, water);
      std::printf("%s: faults %zu of %zu river pixels, %zu of %zu lake pixels (hidden %zu, %zu)\n", name.c_str(),
                  seen.Rivers.Faults, seen.Rivers.Covered, seen.Lakes.Faults, seen.Lakes.Covered, seen.Rivers.Hidden,
                  seen.Lakes.Hidden);
      ASSERT_GT(seen.All().Covered, 300u) << "the view shows water";
      ExpectFewFaults("lake", seen.Lakes, seen, name);
      if (stop.Rivers) ExpectFewFaults("water", seen.All(), seen, name);
    }
  }
}

TEST(WaterGrid, RiverLinesStayWithinAPixelOfTheirFloorWhereJudged) {
  RealWindow window;
  const WaterGeometry& water = BuiltWater();
  for (const PadView& view :
       {CentredOn(0, 0, 0, 12, 0, 0), CentredOn(0, 0, 0, 12, 60, 0), CentredOn(0, 0, 0, 12, 60, 90),
        CentredOn(0, 0, 0, 12, -60, 90), CentredOn(0, 0, 0, 12, -60, 0)}) {
    WalkTo(window.View(), view);
    SCOPED_TRACE(view.Describe());
    const FloorGap gap = MeasureFloorGap(window, water);
    std::printf("%s: %zu of %zu line pixels a pixel off their floor, points up to %.2f px off\n",
                view.Describe().c_str(), gap.Floating, gap.Shown, gap.MostPixels);
    ASSERT_GT(gap.Shown, 500u);
    EXPECT_LE(static_cast<double>(gap.Floating), kFloatingAllowed * static_cast<double>(gap.Shown));
    EXPECT_LT(gap.MostPixels, 1.0) << "a line point stands a pixel or more off its floor";
  }
}

}  // namespace
}  // namespace scenetest
