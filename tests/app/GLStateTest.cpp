// SPDX-License-Identifier: MIT
// The main window on a real Mesa context under Xvfb: the fixed GL state as the driver reports
// it, and the state a frame leaves behind.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>

#include "support/realwindow/RealWindow.h"

namespace {

// Checks GL state by asking the driver, after a RealWindow has been built and again after one
// drawn frame. The window must come first in each test, since the queries need its context. The
// helpers fill their result with values the tests do not expect, -9 or -1, because a failed glGet
// leaves the output untouched and would otherwise go unnoticed.
std::array<GLfloat, 4> Light(GLenum pname) {
  std::array<GLfloat, 4> v{-9, -9, -9, -9};
  glGetLightfv(GL_LIGHT0, pname, v.data());
  return v;
}

// Reads the front face. GL_SHININESS writes a single number and leaves the other three at -9, so a
// caller may look at element 0 only.
std::array<GLfloat, 4> Material(GLenum pname) {
  std::array<GLfloat, 4> v{-9, -9, -9, -9};
  glGetMaterialfv(GL_FRONT, pname, v.data());
  return v;
}

// For names that yield one value. Those that yield more, such as GL_POLYGON_MODE or GL_VIEWPORT,
// would write past `v` and need an array.
GLint Integer(GLenum pname) {
  GLint v = -1;
  glGetIntegerv(pname, &v);
  return v;
}

using V4 = std::array<GLfloat, 4>;

TEST(GLState, AfterConstruction) {
  RealWindow window;
  // The light was placed while the modelview matrix was the identity: in eye coordinates.
  EXPECT_EQ(Light(GL_POSITION), (V4{3, 3, 3, 1}));
  // The alpha of 0 matters: GL starts with alpha 1 here and in the specular and emission colours
  // below, so untouched defaults would fail.
  EXPECT_EQ(Light(GL_AMBIENT), (V4{0, 0, 0, 0}));
  EXPECT_EQ(Light(GL_DIFFUSE), (V4{1, 1, 1, 1}));
  EXPECT_EQ(Light(GL_SPECULAR), (V4{0, 0, 0, 0}));
  EXPECT_EQ(Material(GL_SPECULAR), (V4{0, 0, 0, 0}));
  EXPECT_EQ(Material(GL_EMISSION), (V4{0, 0, 0, 0}));
  EXPECT_EQ(Material(GL_SHININESS)[0], 0.0f);
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
  EXPECT_TRUE(glIsEnabled(GL_COLOR_MATERIAL));
  EXPECT_EQ(Integer(GL_COLOR_MATERIAL_FACE), GL_FRONT);
  EXPECT_EQ(Integer(GL_COLOR_MATERIAL_PARAMETER), GL_DIFFUSE);
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_EQ(Integer(GL_SHADE_MODEL), GL_SMOOTH);
  EXPECT_EQ(Integer(GL_DRAW_BUFFER), GL_BACK);
  EXPECT_EQ(Integer(GL_LINE_STIPPLE_REPEAT), 1);
  // Bits 0 and 8 are set, so with a repeat of 1 a stippled line draws one pixel and skips seven.
  EXPECT_EQ(Integer(GL_LINE_STIPPLE_PATTERN), 0x0101);
  GLubyte mask[128] = {};
  glGetPolygonStipple(mask);
  for (int row = 0; row < 32; ++row) {
    // Four bytes make a row of 32 pixels. 0xAA is 10101010 and 0x55 is 01010101, so odd rows are
    // shifted by one pixel and the mask is a checkerboard.
    for (int b = 0; b < 4; ++b) EXPECT_EQ(mask[row * 4 + b], row % 2 ? 0x55 : 0xAA) << "row " << row;
  }
  std::array<GLfloat, 4> clear{-1, -1, -1, -1};
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear.data());
  EXPECT_EQ(clear, (V4{0, 0, 0, 0}));
  EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
  EXPECT_GE(Integer(GL_DEPTH_BITS), 16) << "a depth buffer was obtained";
  // GL keeps an error flag until it is read, so a rejected query above also shows up here.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(GLState, AfterAFrame) {
  RealWindow window;
  window.View().DrawScene();
  std::array<GLdouble, 16> m{};
  glGetDoublev(GL_MODELVIEW_MATRIX, m.data());
  const std::array<GLdouble, 16> identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  EXPECT_EQ(m, identity);
  EXPECT_EQ(Integer(GL_DEPTH_FUNC), GL_LESS);
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_FALSE(glIsEnabled(GL_POLYGON_STIPPLE)) << "the terrain list switches stippling off";
  GLint modes[2] = {};
  // Returns two values, the front mode and then the back one.
  glGetIntegerv(GL_POLYGON_MODE, modes);
  EXPECT_EQ(modes[0], GL_FILL);
  EXPECT_EQ(modes[1], GL_FILL);
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], window.View().GLPanel()->ClientWidth());
  EXPECT_EQ(viewport[3], window.View().GLPanel()->ClientHeight());
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
