// SPDX-License-Identifier: MIT
// The floor of a frame: everything the scene's lists draw, as indexed buffers, with one
// glDrawElements per kind of primitive and pass, amid the recorded frame's own calls (its
// transform and pass state).
#pragma once

#include <GL/gl.h>

#include "bench/SceneGeometry.h"
#include "bench/TraceReplay.h"
#include "toolkit/Backend.h"

class IndexedFrame {
 public:
  explicit IndexedFrame(const SceneGeometry& geometry);  // uploads it; needs a current context
  ~IndexedFrame();
  IndexedFrame(const IndexedFrame&) = delete;
  IndexedFrame& operator=(const IndexedFrame&) = delete;

  // A whole frame on the current context: `frame`'s calls with the layers' primitives in the
  // place of the layers' lists and the terrain's in the place of its list, then the swap.
  // Leaves the array state as it found it.
  void Draw(TraceReplay& frame, tk::TDCHandle dc, bool layers = true, bool terrain = true);

 private:
  struct Range {
    GLenum Mode;
    GLsizei Count;
    std::size_t Offset;  // bytes into the element buffer
  };
  void DrawRanges(const std::vector<Range>& ranges) const;

  GLuint FBuffers[2] = {0, 0};  // vertices, elements
  std::vector<Range> FLayers, FTerrain;
};
