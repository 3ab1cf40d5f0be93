// SPDX-License-Identifier: MIT
// The passes of the viewer's frame drawn one at a time, with the frame's own transform and
// state, and the back buffer's depth read back: to tell which surface a pixel shows and why.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "app/View3D.h"

namespace scenetest {

// The built scene's layers: the water first, the towns after it.
inline constexpr std::size_t kWaterLayer = 0, kTownsLayer = 1;
// The towns' colour as the frame shows it, unlit: (150, 30, 20).
inline constexpr std::uint32_t kTownPixel = 0x961E14;

// Clears the buffers and calls `draw` under the frame's modelview transform of `view`.
void DrawInViewTransform(const TForm3DView& view, const std::function<void()>& draw);
// The overlay pass alone: every layer's list, unlit, GL_LEQUAL.
void DrawLayersAlone(const TForm3DView& view);
// The overlay pass with one layer alone.
void DrawLayerAlone(const TForm3DView& view, std::size_t layer);
// The whole frame as DrawScene draws it, overlay state and terrain pass included, with only the
// layers `layers` (by index).
void DrawFrameWith(const TForm3DView& view, std::initializer_list<std::size_t> layers);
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
