// SPDX-License-Identifier: MIT
// What the scene readers can report beyond their GL calls, for tools that check a blob.
#pragma once

#include <cstdint>
#include <string_view>

// A terrain vertex record exactly as stored (the drawn vertex is lowered; this one is not).
struct TerrainVertexRecord {
  float NormalX, NormalY, NormalZ;
  std::uint32_t Colour;
  float X, Y, Z;
};

// Told about the parts of the blob that leave no trace in GL: object codes, stored terrain
// records, layer flags, shape and attribute-block counts. The loader (scene/Import.h) reports
// those five and installs no observer in the viewer; ReadSceneRecords (scene/SceneRecords.h)
// reports all but the terrain records, and the rest below, to those who read the records without
// compiling them.
class IImportObserver {
 public:
  virtual ~IImportObserver() = default;
  virtual void TerrainObject(std::int32_t code, std::int32_t triangles) = 0;
  virtual void TerrainVertex(const TerrainVertexRecord& record) = 0;
  virtual void LayerFlag(std::int32_t flag) = 0;  // a layer record begins
  virtual void Shape(std::int32_t parts) = 0;
  virtual void AttributeBlock(std::int32_t pairs) = 0;

  // Reported by ReadSceneRecords alone. The layer's name comes just before its LayerFlag; each
  // pair of an attribute block after the block's AttributeBlock; each vertex of a layer part in
  // order, after the style record of its part.
  virtual void LayerName(std::string_view /*name*/) {}
  virtual void Attribute(std::string_view /*key*/, std::string_view /*value*/) {}
  virtual void LayerVertex(float /*x*/, float /*y*/, float /*z*/) {}
};
