// SPDX-License-Identifier: MIT
// Everything a traced scene compiles into its display lists, as indexed geometry: what the
// whole-frame floor draws with a few glDrawElements.
#pragma once

#include <GL/gl.h>

#include <cstddef>
#include <vector>

#include "bench/GLTrace.h"

struct SceneVertex {
  float Position[3];
  float Normal[3];
  float Colour[4];
};

// The primitives of one pass, as indices into SceneGeometry::Vertices in the order the lists
// give them: strips and loops cut into their triangles and line segments.
struct PassIndices {
  std::vector<GLuint> Triangles;  // three per triangle
  std::vector<GLuint> Lines;      // two per segment
  std::vector<GLuint> Points;
};

struct SceneGeometry {
  std::vector<SceneVertex> Vertices;  // each distinct vertex (position, normal, colour) once
  PassIndices Layers;                 // every layer list's, in list order
  PassIndices Terrain;                // the terrain list's
  std::size_t LayerPrimitives = 0;    // glBegin/glEnd pairs in the layer lists
  std::size_t LayerVertices = 0;      // glVertex calls in the layer lists
  std::size_t TerrainVertices = 0;    // and in the terrain list
};

// The geometry inside the trace's display lists (calls outside any list are not scene data).
SceneGeometry CollectGeometry(const GLTrace& trace);
