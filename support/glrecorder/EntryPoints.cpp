// SPDX-License-Identifier: MIT
// The GL and GLU entry points the product calls, defined here in place of the driver's: each
// hands its call to the installed sink, or does nothing when there is none. Including the real
// headers makes the compiler hold every definition to the driver's exact signature.
#include <GL/gl.h>
#include <GL/glu.h>

#include <limits>

#include "support/glrecorder/GLSink.h"

namespace {

using glrec::GLCall;
using glrec::GLFunction;

template <class... Args>
inline void Emit(GLFunction function, Args... args) {
  if (glrec::ISink* sink = glrec::CurrentSink()) [[unlikely]] {
    GLCall call{function, static_cast<std::uint8_t>(sizeof...(args)), {static_cast<double>(args)...}, nullptr};
    sink->Call(call);
  }
}

// How many values a glLightfv/glMaterialfv pname reads; 0 for pnames the product never uses.
int LightValues(GLenum pname) {
  switch (pname) {
    case GL_AMBIENT:
    case GL_DIFFUSE:
    case GL_SPECULAR:
    case GL_POSITION: return 4;
    case GL_SPOT_DIRECTION: return 3;
    case GL_SPOT_EXPONENT:
    case GL_SPOT_CUTOFF:
    case GL_CONSTANT_ATTENUATION:
    case GL_LINEAR_ATTENUATION:
    case GL_QUADRATIC_ATTENUATION: return 1;
    default: return 0;
  }
}

int MaterialValues(GLenum pname) {
  switch (pname) {
    case GL_AMBIENT:
    case GL_DIFFUSE:
    case GL_SPECULAR:
    case GL_EMISSION:
    case GL_AMBIENT_AND_DIFFUSE: return 4;
    case GL_COLOR_INDEXES: return 3;
    case GL_SHININESS: return 1;
    default: return 0;
  }
}

void EmitVector(GLFunction function, GLenum target, GLenum pname, const GLfloat* values, int count) {
  glrec::ISink* sink = glrec::CurrentSink();
  if (!sink) return;
  GLCall call{function, static_cast<std::uint8_t>(2 + count), {double(target), double(pname)}, nullptr};
  for (int i = 0; i < count; ++i) call.Args[2 + i] = values[i];
  sink->Call(call);
}

}  // namespace

extern "C" {

void glBegin(GLenum mode) { Emit(GLFunction::Begin, mode); }
void glEnd(void) { Emit(GLFunction::End); }
void glVertex3f(GLfloat x, GLfloat y, GLfloat z) { Emit(GLFunction::Vertex3f, x, y, z); }
void glNormal3f(GLfloat nx, GLfloat ny, GLfloat nz) { Emit(GLFunction::Normal3f, nx, ny, nz); }
void glColor3f(GLfloat red, GLfloat green, GLfloat blue) { Emit(GLFunction::Color3f, red, green, blue); }
void glColor4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
  Emit(GLFunction::Color4f, red, green, blue, alpha);
}
void glEnable(GLenum cap) { Emit(GLFunction::Enable, cap); }
void glDisable(GLenum cap) { Emit(GLFunction::Disable, cap); }

void glNewList(GLuint list, GLenum mode) { Emit(GLFunction::NewList, list, mode); }
void glEndList(void) { Emit(GLFunction::EndList); }
GLuint glGenLists(GLsizei range) {
  GLuint first = 0;
  GLuint& next = glrec::detail::NextListName;
  // A range that would run past the last name is refused; after the last name, none are left.
  if (range > 0 && next != 0 && next - 1 <= std::numeric_limits<GLuint>::max() - static_cast<GLuint>(range)) {
    first = next;
    next += static_cast<GLuint>(range);
  }
  Emit(GLFunction::GenLists, range, first);
  return first;
}
void glDeleteLists(GLuint list, GLsizei range) { Emit(GLFunction::DeleteLists, list, range); }
void glCallList(GLuint list) { Emit(GLFunction::CallList, list); }

void glClear(GLbitfield mask) { Emit(GLFunction::Clear, mask); }
void glPushMatrix(void) { Emit(GLFunction::PushMatrix); }
void glPopMatrix(void) { Emit(GLFunction::PopMatrix); }
void glTranslated(GLdouble x, GLdouble y, GLdouble z) { Emit(GLFunction::Translated, x, y, z); }
void glRotated(GLdouble angle, GLdouble x, GLdouble y, GLdouble z) { Emit(GLFunction::Rotated, angle, x, y, z); }
void glPolygonMode(GLenum face, GLenum mode) { Emit(GLFunction::PolygonMode, face, mode); }
void glLineWidth(GLfloat width) { Emit(GLFunction::LineWidth, width); }
void glPointSize(GLfloat size) { Emit(GLFunction::PointSize, size); }
void glDepthFunc(GLenum func) { Emit(GLFunction::DepthFunc, func); }
void glFlush(void) { Emit(GLFunction::Flush); }
void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) { Emit(GLFunction::Viewport, x, y, width, height); }
void glMatrixMode(GLenum mode) { Emit(GLFunction::MatrixMode, mode); }
void glLoadIdentity(void) { Emit(GLFunction::LoadIdentity); }
void gluPerspective(GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar) {
  Emit(GLFunction::Perspective, fovy, aspect, zNear, zFar);
}
// Arithmetic alone in GLU, with no GL state: worked out here as GLU does it and not recorded, so
// that what the product projects on the CPU comes out the same under the stub.
GLint gluProject(GLdouble objX, GLdouble objY, GLdouble objZ, const GLdouble* model, const GLdouble* proj,
                 const GLint* view, GLdouble* winX, GLdouble* winY, GLdouble* winZ) {
  const GLdouble in[4] = {objX, objY, objZ, 1.0};
  GLdouble eye[4], clip[4];
  for (int r = 0; r < 4; ++r) eye[r] = model[r] * in[0] + model[4 + r] * in[1] + model[8 + r] * in[2] + model[12 + r];
  for (int r = 0; r < 4; ++r)
    clip[r] = proj[r] * eye[0] + proj[4 + r] * eye[1] + proj[8 + r] * eye[2] + proj[12 + r] * eye[3];
  if (clip[3] == 0.0) return GL_FALSE;
  *winX = view[0] + (1 + clip[0] / clip[3]) * view[2] / 2;
  *winY = view[1] + (1 + clip[1] / clip[3]) * view[3] / 2;
  *winZ = (1 + clip[2] / clip[3]) / 2;
  return GL_TRUE;
}
void glDrawBuffer(GLenum mode) { Emit(GLFunction::DrawBuffer, mode); }
void glShadeModel(GLenum mode) { Emit(GLFunction::ShadeModel, mode); }
void glLineStipple(GLint factor, GLushort pattern) { Emit(GLFunction::LineStipple, factor, pattern); }
void glPolygonStipple(const GLubyte* mask) {
  if (glrec::ISink* sink = glrec::CurrentSink()) sink->Call(GLCall{GLFunction::PolygonStipple, 1, {0}, mask});
}
void glLightfv(GLenum light, GLenum pname, const GLfloat* params) {
  EmitVector(GLFunction::Lightfv, light, pname, params, LightValues(pname));
}
void glMaterialfv(GLenum face, GLenum pname, const GLfloat* params) {
  EmitVector(GLFunction::Materialfv, face, pname, params, MaterialValues(pname));
}
void glMaterialf(GLenum face, GLenum pname, GLfloat param) { Emit(GLFunction::Materialf, face, pname, param); }
void glColorMaterial(GLenum face, GLenum mode) { Emit(GLFunction::ColorMaterial, face, mode); }

}  // extern "C"
