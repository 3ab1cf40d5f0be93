// SPDX-License-Identifier: MIT
#include "tests/data/DrawnScene.h"

#include <cmath>
#include <stdexcept>

#include "scene/CompileScene.h"
#include "support/glrecorder/GLSink.h"

namespace scenetest {

namespace {

using glrec::GLFunction;

// The terrain's list in these compiles, far from the names glGenLists hands the layers.
constexpr GLuint kTerrainList = 1000;

// Builds a DrawnScene from the GL calls and the readers' reports as they come.
class Capture : public glrec::ISink, public IImportObserver {
 public:
  // Holds the scene by reference, so `out` must outlive the capture.
  explicit Capture(DrawnScene& out) : FOut(out) {}

  // Sorts vertices by where they are drawn: between NewList(kTerrainList) and EndList they go to
  // Drawn, elsewhere to the last part of the last layer. Calls not named here are ignored.
  void Call(const glrec::GLCall& call) override {
    const auto arg = [&](int i) { return call.Args[static_cast<std::size_t>(i)]; };
    switch (call.Function) {
      case GLFunction::NewList: FInTerrain = static_cast<GLuint>(arg(0)) == kTerrainList; break;
      case GLFunction::EndList: FInTerrain = false; break;
      case GLFunction::Enable:
      case GLFunction::Disable:
        // Remembered here because the stipple is a state of its own; Begin copies it into the part
        // it opens.
        if (static_cast<GLenum>(arg(0)) == GL_LINE_STIPPLE) FStipple = call.Function == GLFunction::Enable;
        break;
      case GLFunction::Begin:
        // A primitive begun before the first LayerFlag has no layer to join and is dropped.
        if (!FInTerrain && !FOut.Layers.empty())
          FOut.Layers.back().Parts.push_back({static_cast<GLenum>(arg(0)), 0, FStipple, {}});
        break;
      case GLFunction::Color3f:
        if (DrawnPart* part = Part()) {
          // Rounds rather than truncates, since 150 / 255 in float times 255 may land just under
          // 150. The colour (150, 30, 20) gives 0x141E96.
          auto channel = [&](int i) { return static_cast<std::uint32_t>(std::lround(arg(i) * 255)); };
          part->Colour = channel(0) | channel(1) << 8 | channel(2) << 16;
        }
        break;
      case GLFunction::Vertex3f: {
        const blob::Vec3 v{static_cast<float>(arg(0)), static_cast<float>(arg(1)), static_cast<float>(arg(2))};
        if (FInTerrain)
          FOut.Drawn.push_back(v);
        else if (DrawnPart* part = Part())
          part->Vertices.push_back(v);
        break;
      }
      default: break;
    }
  }
  void TerrainObject(std::int32_t code, std::int32_t triangles) override {
    FOut.ObjectCodes.push_back(code);
    FOut.ObjectTriangles.push_back(triangles);
  }
  void TerrainVertex(const TerrainVertexRecord& record) override { FOut.Stored.push_back(record); }
  // Opens a layer that the shapes, attribute blocks and primitives after it join. Name and Tag
  // stay blank until CompileForTest fills them in.
  void LayerFlag(std::int32_t flag) override { FOut.Layers.push_back({{}, flag, 0, {}, 0, {}}); }
  void Shape(std::int32_t parts) override {
    if (!FOut.Layers.empty()) FOut.Layers.back().ShapeParts.push_back(parts);
  }
  void AttributeBlock(std::int32_t) override {
    if (!FOut.Layers.empty()) ++FOut.Layers.back().AttributeBlocks;
  }

 private:
  // The part vertices and colours go to, or null before there is one. The pointer holds only until
  // the next push to Layers or Parts.
  DrawnPart* Part() {
    return FOut.Layers.empty() || FOut.Layers.back().Parts.empty() ? nullptr : &FOut.Layers.back().Parts.back();
  }

  DrawnScene& FOut;
  bool FInTerrain = false;
  bool FStipple = false;
};

}  // namespace

std::vector<blob::Vec3> DrawnScene::StoredPositions() const {
  std::vector<blob::Vec3> out;
  out.reserve(Stored.size());
  for (const TerrainVertexRecord& r : Stored) out.push_back({r.X, r.Y, r.Z});
  return out;
}

DrawnScene CompileForTest(std::span<const std::uint8_t> bytes) {
  DrawnScene out;
  Capture capture(out);
  glrec::ScopedSink recording(&capture);
  MemoryStream stream(bytes);
  BinaryImport reader(stream);
  reader.Observer = &capture;
  PtrArray<Layer> layers;
  try {
    CompileScene(reader, kTerrainList, layers);
  } catch (const std::invalid_argument& e) {
    // A refused blob still returns what was captured up to the failure; other exception types pass
    // through to the caller.
    out.Error = e.what();
  }
  out.End = stream.Position();
  // Pairs the two lists by order, and stops at the shorter since a failure can leave them unequal.
  for (std::size_t i = 0; i < layers.Count() && i < out.Layers.size(); ++i) {
    out.Layers[i].Name = layers[i]->Name;
    out.Layers[i].Tag = layers[i]->Tag;
  }
  return out;
}

}  // namespace scenetest
