// SPDX-License-Identifier: MIT
#include "app/FixedGLState.h"

GLuint FixGLState() {
  glDrawBuffer(GL_BACK);
  glEnable(GL_DEPTH_TEST);
  glShadeModel(GL_SMOOTH);
  glLineStipple(1, 0x0101);

  // A one-pixel checkerboard: rows from the bottom, four bytes each, row 0 starts with a set bit.
  GLubyte stipple[128];
  for (int row = 0; row < 32; ++row) {
    for (int b = 0; b < 4; ++b) stipple[row * 4 + b] = (row % 2 == 0) ? 0xAA : 0x55;
  }
  glPolygonStipple(stipple);

  const GLuint terrainList = glGenLists(1);

  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  // Given while the modelview matrix is the identity: the light stays with the viewer.
  const GLfloat position[] = {3.0f, 3.0f, 3.0f, 1.0f};
  const GLfloat ambient[] = {0.0f, 0.0f, 0.0f, 0.0f};
  const GLfloat diffuse[] = {1.0f, 1.0f, 1.0f, 1.0f};
  const GLfloat specular[] = {0.0f, 0.0f, 0.0f, 0.0f};
  glLightfv(GL_LIGHT0, GL_POSITION, position);
  glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
  glLightfv(GL_LIGHT0, GL_SPECULAR, specular);

  const GLfloat noSpecular[] = {0.0f, 0.0f, 0.0f, 0.0f};
  const GLfloat noEmission[] = {0.0f, 0.0f, 0.0f, 0.0f};
  glMaterialfv(GL_FRONT, GL_SPECULAR, noSpecular);
  glMaterialfv(GL_FRONT, GL_EMISSION, noEmission);
  glMaterialf(GL_FRONT, GL_SHININESS, 0.0f);

  glEnable(GL_COLOR_MATERIAL);
  glColorMaterial(GL_FRONT, GL_AMBIENT);
  glColorMaterial(GL_FRONT, GL_DIFFUSE);  // replaces the first: the colour sets the diffuse part
  return terrainList;
}
