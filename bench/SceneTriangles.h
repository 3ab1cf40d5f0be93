// SPDX-License-Identifier: MIT
// The triangles that a traced scene compiles into its display lists, as one vertex array: what
// the frame benchmark's floor draws with a single glDrawArrays.
#pragma once

#include <cstddef>
#include <vector>

#include "bench/GLTrace.h"

struct SceneVertex {
  float Position[3];
  float Normal[3];
  float Colour[4];
};

struct SceneTriangles {
  // Three vertices per triangle: the layers' first, then the terrain's, in the order the frame
  // draws them. Triangle strips are cut into their triangles.
  std::vector<SceneVertex> Vertices;
  std::size_t OtherVertices = 0;  // of points and line strips, which are no triangles
};

// The triangles inside the trace's display lists (calls outside any list are not scene data).
SceneTriangles CollectTriangles(const GLTrace& trace);
