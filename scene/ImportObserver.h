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

// Told about what the scene readers read besides their GL calls: object codes, stored terrain
// records, layer names and flags, shape counts, attribute blocks and their pairs, and layer
// vertices. The loader (scene/Import.h) reports them to an optional observer and stays the one
// reader of the format: the inspector counts with it, the viewer takes the towns' names from it.
class IImportObserver {
 public:
  virtual ~IImportObserver() = default;
  virtual void TerrainObject(std::int32_t code, std::int32_t triangles) = 0;
  virtual void TerrainVertex(const TerrainVertexRecord& record) = 0;
  virtual void LayerFlag(std::int32_t flag) = 0;  // a layer record begins
  virtual void Shape(std::int32_t parts) = 0;
  virtual void AttributeBlock(std::int32_t pairs) = 0;

  // The layer's name comes just before its LayerFlag; each pair of an attribute block after the
  // block's AttributeBlock; each vertex of a layer part in order, after its glVertex3f.
  virtual void LayerName(std::string_view /*name*/) {}
  virtual void Attribute(std::string_view /*key*/, std::string_view /*value*/) {}
  virtual void LayerVertex(float /*x*/, float /*y*/, float /*z*/) {}
};
