// SPDX-License-Identifier: MIT
#include "bench/SceneTriangles.h"

using glrec::GLCall;
using glrec::GLFunction;

namespace {

// Appends the triangles of one primitive's vertices to `out`.
void AddTriangles(GLenum mode, const std::vector<SceneVertex>& v, std::vector<SceneVertex>& out) {
  if (mode == GL_TRIANGLES) {
    // Drops the leftover of an incomplete triangle: 8 vertices give 8 / 3 * 3 = 6.
    out.insert(out.end(), v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 3 * 3));
  } else if (mode == GL_TRIANGLE_STRIP) {
    // Every other triangle of a strip is wound the other way round; swapping two keeps the facing.
    for (std::size_t i = 2; i < v.size(); ++i) {
      // For i = 3 the triangle is made of vertices 2, 1 and 3, in that order.
      const bool odd = i % 2 == 1;
      out.push_back(v[odd ? i - 1 : i - 2]);
      out.push_back(v[odd ? i - 2 : i - 1]);
      out.push_back(v[i]);
    }
  }
}

}  // namespace

// Follows the trace with a current vertex as GL keeps it, gathers each primitive between glBegin
// and glEnd, and expands it into the array of the list being compiled. Vertices are repeated
// rather than indexed, because the result is drawn as a plain array.
SceneTriangles CollectTriangles(const GLTrace& trace) {
  SceneTriangles result;
  std::vector<SceneVertex> terrain, layers, primitive;
  std::vector<SceneVertex>* target = nullptr;  // the list being compiled, if any
  // GL's initial normal and colour. Neither glBegin nor glNewList resets them, so the value lives
  // outside the loop.
  SceneVertex current{{0, 0, 0}, {0, 0, 1}, {1, 1, 1, 1}};
  GLenum mode = GL_POINTS;
  const auto f = [](const GLCall& call, int i) { return static_cast<float>(call.Args[i]); };
  for (const GLCall& call : trace.Calls) {
    switch (call.Function) {
      case GLFunction::NewList:
        target = static_cast<GLuint>(call.Args[0]) == trace.TerrainList ? &terrain : &layers;
        break;
      case GLFunction::EndList: target = nullptr; break;
      case GLFunction::Begin:
        mode = static_cast<GLenum>(call.Args[0]);
        primitive.clear();
        break;
      case GLFunction::End:
        // Primitives outside a list are gathered like the others but dropped here, before they
        // reach a result or the count.
        if (!target) break;
        if (mode == GL_TRIANGLES || mode == GL_TRIANGLE_STRIP) {
          AddTriangles(mode, primitive, *target);
        } else {
          // Counts the vertices given, not the points or segments they make.
          result.OtherVertices += primitive.size();
        }
        break;
      case GLFunction::Normal3f:
        for (int i = 0; i < 3; ++i) current.Normal[i] = f(call, i);
        break;
      case GLFunction::Color3f:
      case GLFunction::Color4f:
        for (int i = 0; i < 3; ++i) current.Colour[i] = f(call, i);
        // The three-component call implies an alpha of 1.
        current.Colour[3] = call.Function == GLFunction::Color4f ? f(call, 3) : 1.0f;
        break;
      case GLFunction::Vertex3f:
        for (int i = 0; i < 3; ++i) current.Position[i] = f(call, i);
        primitive.push_back(current);
        break;
      default: break;
    }
  }
  // Terrain and layers are kept apart until now, so the layers come first whichever list the trace
  // compiles first.
  result.Vertices = std::move(layers);
  result.Vertices.insert(result.Vertices.end(), terrain.begin(), terrain.end());
  return result;
}
