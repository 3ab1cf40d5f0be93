// SPDX-License-Identifier: MIT
// Buffer objects are GL 1.5; the driver's library exports them, so their prototypes will do.
#define GL_GLEXT_PROTOTYPES 1
#include "bench/IndexedFrame.h"

#include <GL/glext.h>

#include <cstddef>
#include <stdexcept>

#include "toolkit/GLContext.h"

namespace {

// Packs one kind of primitive behind those already in the shared element array and notes where it
// lies. An empty kind gets no range, and so no draw call.
void Append(std::vector<GLuint>& elements, const std::vector<GLuint>& indices, GLenum mode, auto& ranges) {
  if (indices.empty()) return;
  // Taken before the insert, while the array's size is still this range's start: after 6 indices
  // already stored, the offset is 6 × 4 = 24 bytes.
  ranges.push_back({mode, static_cast<GLsizei>(indices.size()), elements.size() * sizeof(GLuint)});
  elements.insert(elements.end(), indices.begin(), indices.end());
}

}  // namespace

IndexedFrame::IndexedFrame(const SceneGeometry& geometry) {
  std::vector<GLuint> elements;
  // Both passes go into one element array, layers first, and index the same vertices; only the
  // range lists keep them apart.
  for (const auto& [pass, ranges] : {std::pair{&geometry.Layers, &FLayers}, std::pair{&geometry.Terrain, &FTerrain}}) {
    Append(elements, pass->Triangles, GL_TRIANGLES, *ranges);
    Append(elements, pass->Lines, GL_LINES, *ranges);
    Append(elements, pass->Points, GL_POINTS, *ranges);
  }
  glGenBuffers(2, FBuffers);
  glBindBuffer(GL_ARRAY_BUFFER, FBuffers[0]);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.Vertices.size() * sizeof(SceneVertex)),
               geometry.Vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, FBuffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(elements.size() * sizeof(GLuint)), elements.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  // glGetError also returns an error still pending from earlier GL calls, so the context must come
  // here without one.
  if (FBuffers[0] == 0 || FBuffers[1] == 0 || glGetError() != GL_NO_ERROR) {
    throw std::runtime_error("cannot make the vertex and element buffers");
  }
}

IndexedFrame::~IndexedFrame() { glDeleteBuffers(2, FBuffers); }

// The offsets count as offsets only while the element buffer is bound, as Draw has it; otherwise
// GL would take them for memory addresses.
void IndexedFrame::DrawRanges(const std::vector<Range>& ranges) const {
  for (const Range& r : ranges)
    glDrawElements(r.Mode, r.Count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(r.Offset));
}

void IndexedFrame::Draw(TraceReplay& frame, tk::TDCHandle dc, bool layers, bool terrain) {
  glBindBuffer(GL_ARRAY_BUFFER, FBuffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, FBuffers[1]);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_NORMAL_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
  // Each pointer call takes the buffer bound to GL_ARRAY_BUFFER at that moment, so the bind must
  // come first; the stride steps over whole interleaved vertices.
  glVertexPointer(3, GL_FLOAT, sizeof(SceneVertex), at(offsetof(SceneVertex, Position)));
  glNormalPointer(GL_FLOAT, sizeof(SceneVertex), at(offsetof(SceneVertex, Normal)));
  glColorPointer(4, GL_FLOAT, sizeof(SceneVertex), at(offsetof(SceneVertex, Colour)));
  // The state the lists leave: no stipple (the terrain list switches it off; nothing turns it on).
  glDisable(GL_LINE_STIPPLE);
  glDisable(GL_POLYGON_STIPPLE);

  bool layersDrawn = false;
  // The callback stands in for each recorded list. With layers 2, 3 and 4 and terrain 1, list 2
  // draws every layer range, 3 and 4 draw nothing, and 1 draws the terrain.
  frame.RunFrame([&](GLuint recorded) {
    if (recorded == frame.RecordedTerrain()) {
      if (terrain) DrawRanges(FTerrain);
    } else if (!layersDrawn) {  // all the layers' primitives in the first layer's place
      if (layers) DrawRanges(FLayers);
      layersDrawn = true;
    }
  });

  // Arrays are switched off and bindings set to 0, not saved and restored, so callers must come in
  // with them that way.
  glDisableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_NORMAL_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  tk::SwapBuffers(dc);
}
