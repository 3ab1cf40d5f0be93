// SPDX-License-Identifier: MIT
#include "tools/relief-inspect/SceneStatistics.h"

#include <cmath>

namespace {

// Gathers the figures of a scene from two streams of events while the readers compile it. Call
// receives the GL calls, and the other methods receive the readers' own reports; both fill the
// terrain's record or the layer record FCurrent points to. LayerFlag has to come before the rest
// of its layer, because it chooses that record.
PartKind KindOf(GLenum mode) {
  switch (mode) {
    case GL_POINTS: return PartKind::Points;
    case GL_LINE_STRIP: return PartKind::LineStrips;
    case GL_TRIANGLES: return PartKind::Triangles;
    case GL_TRIANGLE_STRIP: return PartKind::TriangleStrips;
    default: return PartKind::Other;
  }
}

// Rounds to the nearest step, so a component a hair below 200/255 still gives 200, where cutting
// off would give 199.
std::uint32_t Channel(double component) { return static_cast<std::uint32_t>(std::lround(component * 255)); }

}  // namespace

// FList holds the name from the latest NewList. Null also comes back before the first LayerFlag,
// so callers must test the result.
LayerStatistics* SceneStatistics::Compiling() { return FList == FTerrainList ? nullptr : FCurrent; }

void SceneStatistics::Call(const glrec::GLCall& call) {
  using glrec::GLFunction;
  const auto& a = call.Args;
  switch (call.Function) {
    case GLFunction::NewList: FList = static_cast<GLuint>(a[0]); break;
    case GLFunction::Enable:
    case GLFunction::Disable:
      // The state lasts across parts until it is switched again; Begin reads it to count a
      // stippled part.
      if (static_cast<GLenum>(a[0]) == GL_LINE_STIPPLE) FStipple = call.Function == GLFunction::Enable;
      break;
    case GLFunction::Begin:
      if (LayerStatistics* layer = Compiling()) {
        ++layer->Parts;
        ++layer->PartsByKind[static_cast<std::size_t>(KindOf(static_cast<GLenum>(a[0])))];
        if (FStipple) ++layer->Stippled;
      }
      break;
    case GLFunction::Color3f:
      if (LayerStatistics* layer = Compiling()) {
        // Red goes highest: the components 1, 0.5 and 0 become 0xFF8000.
        layer->Colours.Add(Channel(a[0]) << 16 | Channel(a[1]) << 8 | Channel(a[2]));
      }
      break;
    case GLFunction::Vertex3f:
      if (LayerStatistics* layer = Compiling()) {
        ++layer->Vertices;
        layer->Positions.Add(a[0], a[1], a[2]);
      } else {
        ++FTerrain.Vertices;
      }
      break;
    default: break;
  }
}

void SceneStatistics::TerrainObject(std::int32_t code, std::int32_t triangles) {
  ++FTerrain.Objects;
  FTerrain.Codes.Add(code);
  // A zero or negative count adds no triangles, though the object and its code are still counted.
  if (triangles > 0) FTerrain.Triangles += triangles;
}

void SceneStatistics::TerrainVertex(const TerrainVertexRecord& r) {
  if (r.NormalX == 0 && r.NormalY == 0 && r.NormalZ == 0) ++FTerrain.ZeroNormals;
  FTerrain.Colours.Add(r.Colour);
  FTerrain.Positions.Add(r.X, r.Y, r.Z);
}

void SceneStatistics::LayerFlag(std::int32_t flag) {
  if (FLayers.size() < kListedLayers) {
    FLayers.emplace_back().Flag = flag;
    // Taken anew for each layer, since growing the vector can move its records and leave an older
    // pointer dangling.
    FCurrent = &FLayers.back();
  } else {
    ++FUnlistedCount;
    FCurrent = &FUnlisted;
  }
}

void SceneStatistics::Shape(std::int32_t) {
  if (FCurrent) ++FCurrent->Shapes;
}

void SceneStatistics::AttributeBlock(std::int32_t pairs) {
  if (!FCurrent) return;
  ++FCurrent->AttributeBlocks;
  if (pairs > 0) FCurrent->Pairs += pairs;
}
