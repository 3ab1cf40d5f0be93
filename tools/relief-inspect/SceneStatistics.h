// SPDX-License-Identifier: MIT
// Figures about a scene blob, gathered while the real readers compile it: the GL calls they
// make (counted, not drawn) and what the readers report that GL cannot show.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <unordered_set>
#include <vector>

#include "scene/ImportObserver.h"
#include "support/glrecorder/GLSink.h"

// Smallest and largest of the values seen.
struct ValueRange {
  double Min = std::numeric_limits<double>::infinity();
  double Max = -std::numeric_limits<double>::infinity();
  bool Empty() const { return Min > Max; }
  void Add(double v) {
    if (v < Min) Min = v;
    if (v > Max) Max = v;
  }
  void Add(const ValueRange& other) {
    if (!other.Empty()) Add(other.Min), Add(other.Max);
  }
};

struct Extent {
  ValueRange X, Y, Z;
  void Add(double x, double y, double z) { X.Add(x), Y.Add(y), Z.Add(z); }
  void Add(const Extent& other) { X.Add(other.X), Y.Add(other.Y), Z.Add(other.Z); }
};

// Distinct values in the order they were first seen, the first kKept of them; beyond those it
// only notes that there were more, so that a blob of endless distinct values costs no more.
template <class T>
class FirstUse {
 public:
  static constexpr std::size_t kKept = 65536;

  void Add(T v) {
    if (FOrder.size() == kKept) {
      if (!FSeen.count(v)) FMore = true;
      return;
    }
    if (FSeen.insert(v).second) FOrder.push_back(v);
  }
  const std::vector<T>& Values() const { return FOrder; }
  bool More() const { return FMore; }  // distinct values beyond Values()

 private:
  std::unordered_set<T> FSeen;
  std::vector<T> FOrder;
  bool FMore = false;
};

struct TerrainStatistics {
  std::int64_t Objects = 0, Triangles = 0, Vertices = 0, ZeroNormals = 0;
  FirstUse<std::int32_t> Codes;
  FirstUse<std::uint32_t> Colours;  // stored colour words, all 32 bits
  Extent Positions;                 // as stored, before the drawing lowers z
};

// The primitives a part can be drawn as.
enum class PartKind { Points, LineStrips, Triangles, TriangleStrips, Other };

struct LayerStatistics {
  std::int32_t Flag = 0;
  std::int64_t Shapes = 0, Parts = 0, Vertices = 0, Stippled = 0, AttributeBlocks = 0, Pairs = 0;
  std::array<std::int64_t, 5> PartsByKind{};
  FirstUse<std::uint32_t> Colours;  // 0xRRGGBB as drawn
  Extent Positions;
};

class SceneStatistics : public glrec::ISink, public IImportObserver {
 public:
  // Layers past this many are added up into one record, so that the figures stay bounded
  // however many layers a blob holds (every 16 zero bytes are one, empty).
  static constexpr std::size_t kListedLayers = 100;

  // `terrainList` tells the terrain's list from the layers'.
  explicit SceneStatistics(GLuint terrainList) : FTerrainList(terrainList) {}

  void Call(const glrec::GLCall& call) override;
  void TerrainObject(std::int32_t code, std::int32_t triangles) override;
  void TerrainVertex(const TerrainVertexRecord& record) override;
  void LayerFlag(std::int32_t flag) override;
  void Shape(std::int32_t parts) override;
  void AttributeBlock(std::int32_t pairs) override;

  const TerrainStatistics& Terrain() const { return FTerrain; }
  const std::vector<LayerStatistics>& Layers() const { return FLayers; }  // the first kListedLayers
  const LayerStatistics& Unlisted() const { return FUnlisted; }           // every later one, added up
  std::int64_t UnlistedCount() const { return FUnlistedCount; }

 private:
  // The layer whose list is being compiled, or null inside the terrain's.
  LayerStatistics* Compiling();

  GLuint FTerrainList;
  GLuint FList = 0;
  bool FStipple = false;
  TerrainStatistics FTerrain;
  std::vector<LayerStatistics> FLayers;
  LayerStatistics* FCurrent = nullptr;  // the record of the layer being read
  LayerStatistics FUnlisted;
  std::int64_t FUnlistedCount = 0;
};
