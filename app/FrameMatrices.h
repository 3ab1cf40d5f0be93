// SPDX-License-Identifier: MIT
// The matrices and viewport a frame is drawn with, worked out on the CPU from the view state and
// the panel's size exactly as DrawScene and FormResize hand them to GL, for projecting model
// points to the panel's pixels with gluProject. Reading them back from GL after a frame would add
// calls to the frame's own sequence; these are the same numbers without asking GL for anything.
#pragma once

#include "app/View3D.h"

struct FrameMatrices {
  double Modelview[16];   // column-major, as GL holds it: translation, then turns about x, y, z
  double Projection[16];  // gluPerspective(60, aspect, 0.1, 1000)
  int Viewport[4];        // 0, 0, width, height
};

FrameMatrices MatricesOf(const TForm3DView::ViewState& view, int width, int height);
