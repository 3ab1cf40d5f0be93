// SPDX-License-Identifier: MIT
#include "tests/data/WaterVisibility.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

#include "tests/data/FramePasses.h"

namespace scenetest {

namespace {

// The change of the terrain's depth over one pixel along one axis: the smaller one-sided
// difference, so that a neighbour beyond a silhouette does not count.
double AxisSlope(const DepthImage& d, int x, int y, int dx, int dy) {
  const double here = d.At(x, y);
  double slope = -1;
  for (int sign : {-1, 1}) {
    const int nx = x + sign * dx, ny = y + sign * dy;
    // Depth 1.0 is the cleared far plane, so a neighbour there holds no terrain and is passed over
    // like one outside the image. With 0.50 here and 0.51 and 0.70 beside it, the slope is 0.01.
    if (nx < 0 || ny < 0 || nx >= d.Width || ny >= d.Height || d.At(nx, ny) >= 1.0) continue;
    const double s = std::fabs(d.At(nx, ny) - here);
    slope = slope < 0 ? s : std::min(slope, s);
  }
  // When neither neighbour can be used, slope is still -1 and becomes 0, which leaves the
  // tolerance to the other axis and to the depth steps.
  return std::max(slope, 0.0);
}

// Draws in unlit white, so callers can take any non-zero pixel as covered by the shape.
tk::TBitmap DrawnAlone(RealWindow& window, const TForm3DView& view, const std::function<void()>& draw) {
  DrawInViewTransform(view, [&] {
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_LIGHTING);
    glColor3f(1, 1, 1);
    draw();
  });
  return window.Read();
}

}  // namespace

WaterCount& WaterCount::operator+=(const WaterCount& o) {
  Covered += o.Covered, Hidden += o.Hidden, Faults += o.Faults;
  return *this;
}

// The 100.0 makes the division floating-point: 3 faults of 200 covered pixels give 1.5. A view
// without water gives 0 instead of dividing by zero.
double WaterCount::FaultPercent() const { return Covered ? 100.0 * Faults / Covered : 0; }
double WaterCount::HiddenPercent() const { return Covered ? 100.0 * Hidden / Covered : 0; }

WaterCount WaterVisibility::All() const {
  WaterCount all = Lakes;
  return all += Rivers;
}

WaterVisibility MeasureWaterVisibility(RealWindow& window, const WaterGeometry& water) {
  TForm3DView& view = window.View();
  WaterVisibility out;
  // The passes share one window, so each one's colours and depths are read before the next pass
  // draws.
  view.DrawScene();
  out.Full = window.Read();
  const int w = out.Full.Width(), h = out.Full.Height();
  const DepthImage fullDepth = ReadDepth(w, h);
  DrawLayerAlone(view, kWaterLayer);
  const tk::TBitmap alone = window.Read();
  const DepthImage waterDepth = ReadDepth(w, h);
  DrawTerrainAlone(view);
  const DepthImage terrainDepth = ReadDepth(w, h);
  const tk::TBitmap lakes = DrawnAlone(window, view, [&] { DrawLakes(water); });
  const double step = DepthStep();

  out.Marked = alone;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * w + x;
      if (alone.Pixels()[i] == 0) continue;
      WaterCount& count = lakes.Pixels()[i] != 0 ? out.Lakes : out.Rivers;
      ++count.Covered;
      // A town's point over the water hides it as it should.
      if (out.Full.Pixels()[i] == kWaterPixel || out.Full.Pixels()[i] == kTownPixel) continue;
      ++count.Hidden;
      // Depth grows away from the eye, so this is positive where the full frame holds something in
      // front of the water.
      const double nearer = waterDepth.At(x, y) - fullDepth.At(x, y);
      const double slope = std::hypot(AxisSlope(terrainDepth, x, y, 1, 0), AxisSlope(terrainDepth, x, y, 0, 1));
      // The larger tolerance decides. With axis slopes 0.0006 and 0.0008 the combined slope is
      // 0.0010: ground nearer by 0.0009 is a fault, ground nearer by 0.0030 is a ridge in front.
      const bool fault = nearer <= std::max(kFaultSlopePixels * slope, kFaultSteps * step);
      if (fault) ++count.Faults;
      out.Marked.Pixels()[i] = fault ? 0xFFFFFF : 0x808080;
    }
  return out;
}

// Measures twice: by pixels, which counts what shows, and by projected points, which gives the
// distance.
FloorGap MeasureFloorGap(RealWindow& window, const WaterGeometry& water) {
  TForm3DView& view = window.View();
  view.DrawScene();
  const tk::TBitmap full = window.Read();
  const tk::TBitmap lifted = DrawnAlone(window, view, [&] { DrawRivers(water.RiverStrips); });
  const tk::TBitmap floor = DrawnAlone(window, view, [&] { DrawRivers(water.RiverOnFloor); });
  const int w = full.Width(), h = full.Height();
  FloorGap out;
  // Pixels within two of the panel's edge are left out: their floor may lie just beyond it.
  for (int y = 2; y + 2 < h; ++y)
    for (int x = 2; x + 2 < w; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * w + x;
      if (lifted.Pixels()[i] == 0 || full.Pixels()[i] != kWaterPixel) continue;
      ++out.Shown;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) near = floor.Pixel(x + dx, y + dy) != 0;
      if (!near) ++out.Floating;
    }

  // The same on the points themselves, projected with the frame's matrices.
  GLdouble model[16], projection[16];
  GLint viewport[4];
  const TForm3DView::ViewState s = view.View();
  // Repeats the view's transform only to read the matrix, which must happen before the pop
  // restores the caller's.
  glPushMatrix();
  glTranslated(s.PosX, s.PosY, s.PosZ);
  glRotated(s.RotX, 1.0, 0.0, 0.0);
  glRotated(s.RotY, 0.0, 1.0, 0.0);
  glRotated(s.RotZ, 0.0, 0.0, 1.0);
  glGetDoublev(GL_MODELVIEW_MATRIX, model);
  glPopMatrix();
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  glGetIntegerv(GL_VIEWPORT, viewport);
  for (std::size_t k = 0; k < water.RiverStrips.size(); ++k)
    for (std::size_t j = 0; j < water.RiverStrips[k].size(); ++j) {
      // Both sets are indexed alike, so RiverOnFloor needs a point for every one in RiverStrips.
      const blob::Vec3 &a = water.RiverStrips[k][j], &b = water.RiverOnFloor[k][j];
      GLdouble ax, ay, az, bx, by, bz;
      if (!gluProject(a.X, a.Y, a.Z, model, projection, viewport, &ax, &ay, &az) ||
          !gluProject(b.X, b.Y, b.Z, model, projection, viewport, &bx, &by, &bz))
        continue;
      // Only the line's point has to lie inside the view; its floor point may fall outside.
      // Terrain in front is not considered, so hidden points count too.
      if (ax < 0 || ay < 0 || ax >= w || ay >= h || az <= 0 || az >= 1) continue;
      // Points at (100, 50) and (103, 54) are 5 pixels apart.
      out.MostPixels = std::max(out.MostPixels, std::hypot(ax - bx, ay - by));
    }
  return out;
}

}  // namespace scenetest
