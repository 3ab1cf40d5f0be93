// SPDX-License-Identifier: MIT
// The floor of a frame: the scene's triangles drawn with one glDrawArrays from a vertex buffer,
// under the view transform and the lit state with which the window draws its terrain.
#pragma once

#include <GL/gl.h>

#include <vector>

#include "app/View3D.h"
#include "bench/SceneTriangles.h"

class VertexBufferFrame {
 public:
  explicit VertexBufferFrame(const std::vector<SceneVertex>& vertices);  // uploads them; needs a current context
  ~VertexBufferFrame();
  VertexBufferFrame(const VertexBufferFrame&) = delete;
  VertexBufferFrame& operator=(const VertexBufferFrame&) = delete;

  // A whole frame on the current context, as DrawScene makes one: clear, transform, draw, flush,
  // swap. Leaves the array state as it found it.
  void Draw(const TForm3DView::ViewState& view, tk::TDCHandle dc);

 private:
  GLuint FBuffer = 0;
  GLsizei FCount = 0;
};
