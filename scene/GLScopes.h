// SPDX-License-Identifier: MIT
// Brackets of GL state that must close again even when a read throws half-way.
#pragma once

#include <GL/gl.h>

// glBegin on construction, glEnd on destruction: a primitive cut short by a failed read is
// still ended, so GL is never left inside glBegin.
class PrimitiveScope {
 public:
  explicit PrimitiveScope(GLenum mode) { glBegin(mode); }
  ~PrimitiveScope() { glEnd(); }
  PrimitiveScope(const PrimitiveScope&) = delete;
  PrimitiveScope& operator=(const PrimitiveScope&) = delete;
};

// glNewList(list, GL_COMPILE) on construction, glEndList on destruction: GL never stays in
// compile mode after a failed read.
class ListScope {
 public:
  explicit ListScope(GLuint list) { glNewList(list, GL_COMPILE); }
  ~ListScope() { glEndList(); }
  ListScope(const ListScope&) = delete;
  ListScope& operator=(const ListScope&) = delete;
};
