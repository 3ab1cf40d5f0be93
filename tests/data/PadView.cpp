// SPDX-License-Identifier: MIT
#include "tests/data/PadView.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace scenetest {

namespace {

constexpr double kPanStep = 0.2, kZoomStep = 0.1;

// The action (group, index) that moves a field up, and the one that moves it down.
struct Pair {
  int UpGroup, UpIndex, DownGroup, DownIndex;
};
constexpr Pair kTilt{10, 5, 10, 0}, kSpin{10, 2, 10, 3};
constexpr Pair kPanX{30, 4, 30, 1}, kPanY{30, 0, 30, 5}, kNearer{30, 2, 30, 3};

void Repeat(TForm3DView& view, const Pair& p, long steps) {
  for (; steps > 0; --steps) view.ApplyAction(p.UpGroup, p.UpIndex);
  for (; steps < 0; ++steps) view.ApplyAction(p.DownGroup, p.DownIndex);
}

}  // namespace

std::string PadView::Describe() const {
  char text[96];
  std::snprintf(text, sizeof text, "%g units, tilt %d, spin %d", Distance, Tilt, Spin);
  std::string out = text;
  if (PanX != 0 || PanY != 0) {
    std::snprintf(text, sizeof text, ", pan %.1f %.1f", PanX, PanY);
    out += text;
  }
  return out;
}

PadView CentredOn(double x, double y, double z, double distance, int tilt, int spin) {
  // The frame draws T * Rx(tilt) * Rz(spin) * p: the pans cancel the turned point's x and y.
  const double s = spin * std::numbers::pi / 180, t = tilt * std::numbers::pi / 180;
  const double x1 = std::cos(s) * x - std::sin(s) * y, y1 = std::sin(s) * x + std::cos(s) * y;
  const double y2 = std::cos(t) * y1 - std::sin(t) * z, z2 = std::sin(t) * y1 + std::cos(t) * z;
  auto step = [](double v, double size) { return std::round(v / size) * size; };
  return {distance, tilt, spin, step(-x1, kPanStep), step(-y2, kPanStep), step(-distance - z2, kZoomStep)};
}

void WalkTo(TForm3DView& view, const PadView& aim) {
  const TForm3DView::ViewState s = view.View();
  Repeat(view, kTilt, aim.Tilt - s.RotX);
  Repeat(view, kSpin, aim.Spin - s.RotZ);
  Repeat(view, kNearer, std::lround((aim.PosZ - s.PosZ) / kZoomStep));
  Repeat(view, kPanX, std::lround((aim.PanX - s.PosX) / kPanStep));
  Repeat(view, kPanY, std::lround((aim.PanY - s.PosY) / kPanStep));
}

}  // namespace scenetest
