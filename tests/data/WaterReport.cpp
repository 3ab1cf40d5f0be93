// SPDX-License-Identifier: MIT
// relief-water-report: the built map in the viewer on the real driver, over a grid of the views
// that the pads reach, at both window sizes: of the water pixels at each view, how many the
// terrain hides and how many of those are faults (sunk into the surface they lie on, see
// WaterVisibility.h); and how far river lines stand off their valley floor at the start view and
// at 60 degree tilts. Prints every view, then the tables of docs/scene.md. Run under X:
//
//   scripts/with-xvfb build/test/bin/relief-water-report [--quick]
//
// --quick takes only eye distances 12 and 30, tilts -60, 0 and 60 and spins 0 and 90.
#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "support/realwindow/RealWindow.h"
#include "tests/data/PadViewGrid.h"
#include "tests/data/WaterVisibility.h"

namespace {

using namespace scenetest;

const std::vector<double> kDistances{3, 6, 12, 20, 30};
const std::vector<int> kTilts{-60, -45, -30, -15, 0, 15, 30, 45, 60};
const std::vector<int> kSpins{0, 45, 90};
// Close views over the Struma between Kresna and Sandanski too, the steepest valley of the map;
// from the map's origin they see only the middle of the country.
constexpr double kStrumaX = -6.0, kStrumaY = -3.9, kStrumaZ = 0.1;
const std::vector<double> kStrumaDistances{3, 6};

struct Row {
  ClientSize Size;
  PadView View;
  int PanelWidth, PanelHeight;
  WaterCount Lakes, Rivers, All;
};

std::string Percent(double p) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f %%", p);
  return text;
}

// The depth buffer's resolution as filled: the finest step among the depths of a frame (Mesa's
// software drivers fill a 32-bit buffer from float depth, whose steps near 1 are 2^-24).
int EffectiveDepthBits(RealWindow& window) {
  window.View().DrawScene();
  const int w = window.View().GLPanel()->ClientWidth(), h = window.View().GLPanel()->ClientHeight();
  std::vector<GLuint> raw(static_cast<std::size_t>(w) * h);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, w, h, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, raw.data());
  GLuint used = 0;  // every bit set in some depth below the clear value
  for (GLuint v : raw)
    if (v != 0xFFFFFFFFu) used |= v;
  int bits = 32;
  while (bits > 0 && (used & 1u) == 0) used >>= 1, --bits;
  return bits;
}

std::string Window(const ClientSize& s) { return std::to_string(s.Width) + "x" + std::to_string(s.Height); }

}  // namespace

int main(int argc, char** argv) {
  const bool quick = argc == 2 && std::string(argv[1]) == "--quick";
  if (argc > 2 || (argc == 2 && !quick)) {
    std::fprintf(stderr, "usage: relief-water-report [--quick]\n");
    return 2;
  }
  try {
    const auto started = std::chrono::steady_clock::now();
    RealWindow window;
    const WaterGeometry& water = BuiltWater();
    GLint depthBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    std::printf(
        "depth buffer: %d bits, %d in effect; faults: hidden with the terrain nearer by at most %g depth "
        "steps or %g pixel of its own slope\n\n",
        depthBits, EffectiveDepthBits(window), kFaultSteps, kFaultSlopePixels);
    std::printf("| window | view | water pixels | hidden | faults | river faults | lake faults |\n");
    std::printf("|---|---|---|---|---|---|---|\n");

    std::vector<Row> rows;
    std::vector<PadView> grid =
        quick ? SnakeGrid({12, 30}, {-60, 0, 60}, {0, 90}) : SnakeGrid(kDistances, kTilts, kSpins);
    const std::vector<PadView> struma = SnakeGrid(kStrumaDistances, kTilts, kSpins, kStrumaX, kStrumaY, kStrumaZ);
    if (!quick) grid.insert(grid.end(), struma.begin(), struma.end());
    for (ClientSize size : {kSmallClient, kLargeClient}) {
      window.View().ResetView();
      ResizeClient(window, size);
      for (const PadView& aim : grid) {
        WalkTo(window.View(), aim);
        const WaterVisibility seen = MeasureWaterVisibility(window, water);
        const Row row{size,
                      aim,
                      window.View().GLPanel()->ClientWidth(),
                      window.View().GLPanel()->ClientHeight(),
                      seen.Lakes,
                      seen.Rivers,
                      seen.All()};
        std::printf("| %s | %s | %zu | %zu | %zu (%s) | %zu of %zu | %zu of %zu |\n", Window(size).c_str(),
                    aim.Describe().c_str(), row.All.Covered, row.All.Hidden, row.All.Faults,
                    Percent(row.All.FaultPercent()).c_str(), row.Rivers.Faults, row.Rivers.Covered, row.Lakes.Faults,
                    row.Lakes.Covered);
        std::fflush(stdout);
        rows.push_back(row);
      }
    }

    // Worst fault share by distance and tilt, over both tilt directions, spins, places and sizes.
    std::printf("\nFaults, the worst view of each cell (both windows, tilts both ways, spins 0-90):\n\n");
    std::vector<int> tiltColumns;
    for (int t : kTilts)
      if (t >= 0) tiltColumns.push_back(t);
    std::printf("| eye distance |");
    for (int t : tiltColumns) std::printf(" tilt %d |", t);
    std::printf("\n|---|");
    for (std::size_t i = 0; i < tiltColumns.size(); ++i) std::printf("---|");
    std::printf("\n");
    for (double d : kDistances) {
      char label[32];
      std::snprintf(label, sizeof label, "| %g |", d);
      std::string line = label;
      bool any = false;
      for (int t : tiltColumns) {
        double worst = -1;  // none of the grid's views in this cell
        for (const Row& r : rows)
          if (r.View.Distance == d && std::abs(r.View.Tilt) == t) worst = std::max(worst, r.All.FaultPercent());
        line += worst < 0 ? " - |" : " " + Percent(worst) + " |";
        any = any || worst >= 0;
      }
      if (any) std::printf("%s\n", line.c_str());
    }
    const Row* worst = &rows.front();
    for (const Row& r : rows)
      if (r.All.FaultPercent() > worst->All.FaultPercent()) worst = &r;
    std::printf("\nworst view: %s, window %s (panel %dx%d): %zu faults of %zu water pixels (%s); rivers %s, lakes %s\n",
                worst->View.Describe().c_str(), Window(worst->Size).c_str(), worst->PanelWidth, worst->PanelHeight,
                worst->All.Faults, worst->All.Covered, Percent(worst->All.FaultPercent()).c_str(),
                Percent(worst->Rivers.FaultPercent()).c_str(), Percent(worst->Lakes.FaultPercent()).c_str());

    // River lines against their valley floor.
    std::printf("\nRiver lines off their floor (pixels shown with no floor pixel within one):\n\n");
    std::printf(
        "| window | view | line pixels shown | floating | farthest point off its floor |\n|---|---|---|---|---|\n");
    for (ClientSize size : {kSmallClient, kLargeClient}) {
      window.View().ResetView();
      ResizeClient(window, size);
      for (const PadView& aim :
           {CentredOn(0, 0, 0, 12, 0, 0), CentredOn(0, 0, 0, 12, 60, 0), CentredOn(0, 0, 0, 12, -60, 0),
            CentredOn(0, 0, 0, 12, 60, 90), CentredOn(0, 0, 0, 12, -60, 90),
            CentredOn(kStrumaX, kStrumaY, kStrumaZ, 3, 60, 0), CentredOn(kStrumaX, kStrumaY, kStrumaZ, 3, -60, 0)}) {
        WalkTo(window.View(), aim);
        const FloorGap gap = MeasureFloorGap(window, water);
        std::printf("| %s | %s | %zu | %zu | %.2f px |\n", Window(size).c_str(), aim.Describe().c_str(), gap.Shown,
                    gap.Floating, gap.MostPixels);
      }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("\n%zu views in %.0f s\n", rows.size(), seconds);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "relief-water-report: %s\n", e.what());
    return 1;
  }
  return 0;
}
