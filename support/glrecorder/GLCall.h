// SPDX-License-Identifier: MIT
// One recorded GL (or GLU) call: which entry point, and its arguments as numbers.
#pragma once

#include <GL/gl.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace glrec {

// Every entry point the stub defines, in no particular order.
enum class GLFunction : std::uint8_t {
  Begin,
  End,
  Vertex3f,
  Normal3f,
  Color3f,
  Color4f,
  Enable,
  Disable,
  NewList,
  EndList,
  GenLists,
  DeleteLists,
  CallList,
  Clear,
  PushMatrix,
  PopMatrix,
  Translated,
  Rotated,
  PolygonMode,
  LineWidth,
  PointSize,
  DepthFunc,
  Flush,
  Viewport,
  MatrixMode,
  LoadIdentity,
  Perspective,
  DrawBuffer,
  ShadeModel,
  LineStipple,
  PolygonStipple,
  Lightfv,
  Materialfv,
  Materialf,
  ColorMaterial,
};
inline constexpr std::size_t kFunctionCount = static_cast<std::size_t>(GLFunction::ColorMaterial) + 1;

// Arguments in call order, widened to double (every GL int, enum and float is exact there).
// glGenLists also keeps the name it returned, after its argument; glLightfv and glMaterialfv
// keep light/face, pname and the values the pname implies; glPolygonStipple keeps the index its
// recorder gave the mask (see Recorder::Mask), and Mask points at the 128 bytes during the call.
struct GLCall {
  GLFunction Function;
  std::uint8_t Argc = 0;
  std::array<double, 6> Args{};
  const GLubyte* Mask = nullptr;
};

// "glBegin", "gluPerspective", ...
std::string_view Name(GLFunction function);

// The call as C-like text with GL names for enums: "glBegin(GL_LINE_STRIP)",
// "glVertex3f(1, 2, 0.9999)", "glGenLists(1) -> 1", "glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT)".
// Floats print in their shortest exact form.
std::string Text(const GLCall& call);

}  // namespace glrec
