// SPDX-License-Identifier: MIT
// A scene blob as the viewer's readers compile it: what GL is asked to draw (the terrain 0.0001
// lower than stored, each overlay part one primitive) and what the readers report besides.
#pragma once

#include <GL/gl.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "scene/ImportObserver.h"
#include "tools/blobwriter/BlobWriter.h"

namespace scenetest {

struct DrawnPart {
  GLenum Primitive = 0;
  std::uint32_t Colour = 0;  // the colour word of the glColor3f, red in the lowest byte
  bool Stipple = false;      // line and polygon stipple on
  std::vector<blob::Vec3> Vertices;
};

struct DrawnLayer {
  std::string Name;
  std::int32_t Flag = 0, Tag = 0;
  std::vector<std::int32_t> ShapeParts;  // each shape's part count
  std::int64_t AttributeBlocks = 0;
  std::vector<DrawnPart> Parts;
};

struct DrawnScene {
  std::vector<std::int32_t> ObjectCodes, ObjectTriangles;
  std::vector<TerrainVertexRecord> Stored;  // terrain records as stored
  std::vector<blob::Vec3> Drawn;            // terrain vertices as drawn, three per triangle
  std::vector<DrawnLayer> Layers;
  std::string Error;    // the readers' failure, empty when all was read
  std::size_t End = 0;  // where reading stopped

  // Stored terrain positions, three per triangle.
  std::vector<blob::Vec3> StoredPositions() const;
};

// Compiles `bytes` with the scene readers, GL going to a recording stub.
DrawnScene CompileForTest(std::span<const std::uint8_t> bytes);

}  // namespace scenetest
