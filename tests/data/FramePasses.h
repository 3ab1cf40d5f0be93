// SPDX-License-Identifier: MIT
// The passes of the viewer's frame drawn one at a time, with the frame's own transform and
// state, and the back buffer's depth read back: to tell which surface a pixel shows and why.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/View3D.h"

namespace scenetest {

// Clears the buffers and calls `draw` under the frame's modelview transform of `view`.
void DrawInViewTransform(const TForm3DView& view, const std::function<void()>& draw);
// The overlay pass alone: every layer's list, unlit, GL_LEQUAL.
void DrawLayersAlone(const TForm3DView& view);
// The terrain pass alone: its list, GL_LESS.
void DrawTerrainAlone(const TForm3DView& view);

// Window depth of the back buffer as 0 ... 1, rows top to bottom like RealWindow::Read's.
struct DepthImage {
  int Width = 0, Height = 0;
  std::vector<double> Values;
  double At(int x, int y) const { return Values[static_cast<std::size_t>(y) * Width + x]; }
};
DepthImage ReadDepth(int width, int height);

// One step of the depth buffer: its resolution, at most 24 bits (a 32-bit buffer on Mesa's
// software drivers is filled from float depth, whose resolution near 1 is that of 24 bits).
double DepthStep();

}  // namespace scenetest
