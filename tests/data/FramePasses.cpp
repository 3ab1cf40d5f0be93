// SPDX-License-Identifier: MIT
#include "tests/data/FramePasses.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace scenetest {

// GL applies the last transform first: a vertex is turned about Z, then Y, then X, and then moved.
// The push and pop leave the caller's matrix as it was, and glFinish completes the drawing before
// a read.
void DrawInViewTransform(const TForm3DView& view, const std::function<void()>& draw) {
  const TForm3DView::ViewState s = view.View();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glPushMatrix();
  glTranslated(s.PosX, s.PosY, s.PosZ);
  glRotated(s.RotX, 1.0, 0.0, 0.0);
  glRotated(s.RotY, 0.0, 1.0, 0.0);
  glRotated(s.RotZ, 0.0, 0.0, 1.0);
  draw();
  glPopMatrix();
  glFinish();
}

// Depth function and lighting are not restored afterwards; each pass here sets its own.
void DrawLayersAlone(const TForm3DView& view) {
  DrawInViewTransform(view, [&] {
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_LIGHTING);
    for (const Layer* layer : view.Layers()) glCallList(layer->ListId);
  });
}

void DrawLayerAlone(const TForm3DView& view, std::size_t layer) {
  DrawInViewTransform(view, [&] {
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_LIGHTING);
    glCallList(view.Layers()[layer]->ListId);
  });
}

void DrawFrameWith(const TForm3DView& view, std::initializer_list<std::size_t> layers) {
  DrawInViewTransform(view, [&] {
    glPolygonMode(GL_FRONT, GL_FILL);
    glPolygonMode(GL_BACK, GL_FILL);
    glEnable(GL_POINT_SMOOTH);
    glLineWidth(1.0f);
    glPointSize(3.0f);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_LIGHTING);
    for (std::size_t k : layers) glCallList(view.Layers()[k]->ListId);
    // The overlays are already in the depth buffer, so with GL_LESS the terrain covers them only
    // where it is strictly nearer.
    glDepthFunc(GL_LESS);
    glEnable(GL_LIGHTING);
    glCallList(view.TerrainList());
  });
}

void DrawTerrainAlone(const TForm3DView& view) {
  DrawInViewTransform(view, [&] {
    glDepthFunc(GL_LESS);
    glEnable(GL_LIGHTING);
    glCallList(view.TerrainList());
  });
}

// GL scales depth to the full range of an unsigned int, so dividing by 2^32 - 1 gives 0 ... 1.
// Rows of 4-byte values need no padding at a pack alignment of 4, which lets `raw` be indexed by y
// * width + x.
DepthImage ReadDepth(int width, int height) {
  DepthImage d{width, height, {}};
  std::vector<GLuint> raw(static_cast<std::size_t>(width) * height);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, raw.data());
  d.Values.reserve(raw.size());
  for (int y = height - 1; y >= 0; --y)  // GL's row 0 is the bottom one
    for (int x = 0; x < width; ++x)
      d.Values.push_back(static_cast<double>(raw[static_cast<std::size_t>(y) * width + x]) / 4294967295.0);
  return d;
}

// 16 bits give 2^-16, and 24 or 32 bits give 2^-24.
double DepthStep() {
  GLint bits = 0;
  glGetIntegerv(GL_DEPTH_BITS, &bits);
  return std::ldexp(1.0, -std::clamp(bits, 1, 24));
}

}  // namespace scenetest
