// SPDX-License-Identifier: MIT
#include "bench/SceneGeometry.h"

#include <cstring>
#include <string_view>
#include <unordered_map>

using glrec::GLCall;
using glrec::GLFunction;

namespace {

// Vertices are equal when all their bytes are: the dedup must not merge what GL tells apart.
struct VertexKey {
  // The ten floats leave no padding between them, so each hashed byte belongs to a value. Zero and
  // negative zero count as different here, though == would call them equal.
  std::size_t operator()(const SceneVertex& v) const {
    return std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(&v), sizeof v));
  }
  // Compares the same bytes that the hash reads, as the map needs: equal keys must hash alike.
  bool operator()(const SceneVertex& a, const SceneVertex& b) const { return std::memcmp(&a, &b, sizeof a) == 0; }
};

// Gives each distinct vertex one index and cuts primitives into index lists. It holds a reference
// to the geometry it fills, which must outlive it, and both passes share its one vertex table.
class Collector {
 public:
  explicit Collector(SceneGeometry& out) : FOut(out) {}

  // The index offered is the table's size before the insertion, so the third distinct vertex gets
  // 2. When the vertex is already known, try_emplace leaves the entry alone and the earlier index
  // is returned.
  GLuint Index(const SceneVertex& v) {
    const auto [at, added] = FIndices.try_emplace(v, static_cast<GLuint>(FOut.Vertices.size()));
    if (added) FOut.Vertices.push_back(v);
    return at->second;
  }

  // Appends one primitive's vertices (already indexed) to `pass`, cut into its parts.
  static void Add(GLenum mode, const std::vector<GLuint>& v, PassIndices& pass) {
    const std::size_t n = v.size();
    switch (mode) {
      // Leftover vertices that make no whole triangle are dropped, as GL does: 7 vertices give 7 /
      // 3 * 3 = 6 indices.
      case GL_TRIANGLES: pass.Triangles.insert(pass.Triangles.end(), v.begin(), v.begin() + n / 3 * 3); break;
      case GL_TRIANGLE_STRIP:
        // Every other triangle of a strip is wound the other way round; swapping two keeps the facing.
        for (std::size_t i = 2; i < n; ++i) {
          // Vertices 0 1 2 3 become the triangles 0 1 2 and 2 1 3.
          const bool odd = i % 2 == 1;
          pass.Triangles.insert(pass.Triangles.end(), {v[odd ? i - 1 : i - 2], v[odd ? i - 2 : i - 1], v[i]});
        }
        break;
      case GL_LINES: pass.Lines.insert(pass.Lines.end(), v.begin(), v.begin() + n / 2 * 2); break;
      case GL_LINE_STRIP:
      case GL_LINE_LOOP:
        for (std::size_t i = 1; i < n; ++i) pass.Lines.insert(pass.Lines.end(), {v[i - 1], v[i]});
        // The closing segment runs from the last vertex to the first. A single vertex adds none.
        if (mode == GL_LINE_LOOP && n > 1) pass.Lines.insert(pass.Lines.end(), {v[n - 1], v[0]});
        break;
      case GL_POINTS: pass.Points.insert(pass.Points.end(), v.begin(), v.end()); break;
      default: break;  // the scene readers make no other primitive
    }
  }

 private:
  SceneGeometry& FOut;
  std::unordered_map<SceneVertex, GLuint, VertexKey, VertexKey> FIndices;
};

}  // namespace

// Plays the trace through a small model of GL's state: normals and colours change the current
// vertex, each glVertex takes a copy of it, and glEnd files the gathered primitive under the open
// list's pass.
SceneGeometry CollectGeometry(const GLTrace& trace) {
  SceneGeometry result;
  Collector collector(result);
  PassIndices* pass = nullptr;  // of the list being compiled, if any
  bool terrain = false;
  std::vector<GLuint> primitive;
  // Starts with GL's initial normal and colour, and carries over from one primitive and list to
  // the next, since a list may rely on values set before it.
  SceneVertex current{{0, 0, 0}, {0, 0, 1}, {1, 1, 1, 1}};
  GLenum mode = GL_POINTS;
  const auto f = [](const GLCall& call, int i) { return static_cast<float>(call.Args[i]); };
  for (const GLCall& call : trace.Calls) {
    switch (call.Function) {
      case GLFunction::NewList:
        // Every list other than the traced terrain list counts as a layer.
        terrain = static_cast<GLuint>(call.Args[0]) == trace.TerrainList;
        pass = terrain ? &result.Terrain : &result.Layers;
        break;
      case GLFunction::EndList: pass = nullptr; break;
      case GLFunction::Begin:
        mode = static_cast<GLenum>(call.Args[0]);
        primitive.clear();
        break;
      case GLFunction::End:
        // A primitive outside any list is neither stored nor counted.
        if (!pass) break;
        Collector::Add(mode, primitive, *pass);
        (terrain ? result.TerrainVertices : result.LayerVertices) += primitive.size();
        if (!terrain) ++result.LayerPrimitives;
        break;
      case GLFunction::Normal3f:
        for (int i = 0; i < 3; ++i) current.Normal[i] = f(call, i);
        break;
      case GLFunction::Color3f:
      case GLFunction::Color4f:
        for (int i = 0; i < 3; ++i) current.Colour[i] = f(call, i);
        // glColor3f sets alpha to 1, so the alpha of an earlier glColor4f must not linger.
        current.Colour[3] = call.Function == GLFunction::Color4f ? f(call, 3) : 1.0f;
        break;
      case GLFunction::Vertex3f:
        for (int i = 0; i < 3; ++i) current.Position[i] = f(call, i);
        // Indexed only inside a list, so that vertices drawn elsewhere do not enter the table.
        if (pass) primitive.push_back(collector.Index(current));
        break;
      default: break;
    }
  }
  return result;
}
