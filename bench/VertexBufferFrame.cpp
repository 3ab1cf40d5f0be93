// SPDX-License-Identifier: MIT
// Buffer objects are GL 1.5; the driver's library exports them, so their prototypes will do.
#define GL_GLEXT_PROTOTYPES 1
#include "bench/VertexBufferFrame.h"

#include <GL/glext.h>

#include <cstddef>
#include <stdexcept>

#include "toolkit/GLContext.h"

// Uploads the triangles once into a static buffer, which Draw then reads for each frame, so that a
// frame sends only state and one draw call. The same context must be current for construction,
// drawing and destruction. An error already pending in it makes the constructor throw too, since
// glGetError reports earlier errors as well.
VertexBufferFrame::VertexBufferFrame(const std::vector<SceneVertex>& vertices)
    : FCount(static_cast<GLsizei>(vertices.size())) {
  glGenBuffers(1, &FBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, FBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(SceneVertex)), vertices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  if (FBuffer == 0 || glGetError() != GL_NO_ERROR) throw std::runtime_error("cannot make a vertex buffer");
}

VertexBufferFrame::~VertexBufferFrame() { glDeleteBuffers(1, &FBuffer); }

void VertexBufferFrame::Draw(const TForm3DView::ViewState& view, tk::TDCHandle dc) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glPushMatrix();
  // GL applies the last transform first: a vertex turns about Z, then Y, then X, and is moved
  // last.
  glTranslated(view.PosX, view.PosY, view.PosZ);
  glRotated(static_cast<double>(view.RotX), 1.0, 0.0, 0.0);
  glRotated(static_cast<double>(view.RotY), 0.0, 1.0, 0.0);
  glRotated(static_cast<double>(view.RotZ), 0.0, 0.0, 1.0);
  glDisable(GL_LINE_STIPPLE);
  glDisable(GL_POLYGON_STIPPLE);
  glDepthFunc(GL_LESS);
  glEnable(GL_LIGHTING);

  glBindBuffer(GL_ARRAY_BUFFER, FBuffer);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_NORMAL_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  // While a buffer is bound, the pointer calls take a byte offset into it, passed as a pointer.
  const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
  glVertexPointer(3, GL_FLOAT, sizeof(SceneVertex), at(offsetof(SceneVertex, Position)));
  glNormalPointer(GL_FLOAT, sizeof(SceneVertex), at(offsetof(SceneVertex, Normal)));
  glColorPointer(4, GL_FLOAT, sizeof(SceneVertex), at(offsetof(SceneVertex, Colour)));
  glDrawArrays(GL_TRIANGLES, 0, FCount);
  glDisableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_NORMAL_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
  // Unbound again, or later pointer calls would have their client addresses read as offsets.
  glBindBuffer(GL_ARRAY_BUFFER, 0);

  glPopMatrix();
  glFlush();
  tk::SwapBuffers(dc);
}
