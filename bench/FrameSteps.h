// SPDX-License-Identifier: MIT
// The steps of a frame as TForm3DView::DrawScene takes them, for the benchmark's floors and
// variants: each draws its own geometry between the same transform, pass state and swap.
#pragma once

#include <GL/gl.h>

#include <vector>

#include "app/View3D.h"

namespace frame {

// Clears both buffers and pushes the view's transform.
void Begin(const TForm3DView::ViewState& view);
// The overlay pass state: both faces filled, smooth points of 3, lines of 1, GL_LEQUAL, unlit.
void OverlayPass();
// The terrain pass state: GL_LESS, lit.
void TerrainPass();
// Pops the transform, flushes and swaps.
void End(tk::TDCHandle dc);

// A whole frame of DrawScene's calls with other display lists: `layers` in the overlay pass,
// then `terrain` (none when 0) in the terrain pass.
void DrawLists(const TForm3DView::ViewState& view, tk::TDCHandle dc, const std::vector<GLuint>& layers, GLuint terrain);

}  // namespace frame
