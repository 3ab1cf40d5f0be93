// SPDX-License-Identifier: MIT
#include "bench/FrameSteps.h"

#include <GL/gl.h>

#include "toolkit/GLContext.h"

namespace frame {

void Begin(const TForm3DView::ViewState& view) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Paired with the pop in End: a Begin without its End leaves one more matrix on the stack each
  // frame.
  glPushMatrix();
  glTranslated(view.PosX, view.PosY, view.PosZ);
  // GL applies the last call to a vertex first: it is turned about z, then y, then x, and only
  // then moved.
  glRotated(static_cast<double>(view.RotX), 1.0, 0.0, 0.0);
  glRotated(static_cast<double>(view.RotY), 0.0, 1.0, 0.0);
  glRotated(static_cast<double>(view.RotZ), 0.0, 0.0, 1.0);
}

void OverlayPass() {
  glPolygonMode(GL_FRONT, GL_FILL);
  glPolygonMode(GL_BACK, GL_FILL);
  glEnable(GL_POINT_SMOOTH);
  glLineWidth(1.0f);
  glPointSize(3.0f);
  // At equal depth the later fragment wins, so a later layer covers an earlier one.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_LIGHTING);
}

void TerrainPass() {
  // With GL_LESS, terrain at the same depth as an overlay already drawn fails the test and leaves
  // the overlay visible.
  glDepthFunc(GL_LESS);
  glEnable(GL_LIGHTING);
}

void End(tk::TDCHandle dc) {
  glPopMatrix();
  glFlush();
  tk::SwapBuffers(dc);
}

void DrawLists(const TForm3DView::ViewState& view, tk::TDCHandle dc, const std::vector<GLuint>& layers,
               GLuint terrain) {
  Begin(view);
  OverlayPass();
  for (GLuint list : layers) glCallList(list);
  TerrainPass();
  if (terrain != 0) glCallList(terrain);
  End(dc);
}

}  // namespace frame
