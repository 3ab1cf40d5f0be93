// SPDX-License-Identifier: MIT
#include "scene/SceneRecords.h"

#include <stdexcept>
#include <string>

#include "scene/Import.h"
#include "scene/MemoryStream.h"
#include "scene/SceneFormat.h"

namespace {

// Walks a scene blob from front to back and tells an observer what it holds, drawing nothing.
// ReadSceneRecords puts one stream over the bytes, has RecordWalk read the terrain once, then
// reads layers until the terminator name. Counts and flags in the data decide what is read next,
// so even a value nobody wants has to be consumed to keep later reads in step. Whole runs are
// taken from FStream while single values come through FValues, which works only because both
// advance the same stream.
constexpr std::size_t kTerrainRecordBytes = 28;  // normal, colour word, position

// The loader's primitives (BinaryImport's reads emit no GL), its walk without the drawing.
class RecordWalk {
 public:
  RecordWalk(MemoryStream& stream, IImportObserver& observer) : FStream(stream), FValues(stream), FObserver(observer) {}

  void Terrain() {
    const std::int32_t objects = FValues.ReadInt();
    for (std::int32_t o = 0; o < objects; ++o) {
      const std::int32_t code = FValues.ReadInt();
      const std::int32_t n = FValues.ReadInt();
      FObserver.TerrainObject(code, n);
      // Besides having nothing to skip, a negative count must not reach the cast below, where it
      // would become a huge size. For n = 2 the run is 3 * 28 * 2 = 168 bytes.
      if (n <= 0) continue;
      // One run per object: its records are not needed here.
      if (FStream.Take(3 * kTerrainRecordBytes * static_cast<std::size_t>(n)) == nullptr)
        throw std::invalid_argument(kReadFloatFailed);
    }
  }

  // False at the terminator.
  bool Layer() {
    const std::string name = FValues.ReadString();
    // The terminator is a bare name with no flag, tag or counts after it, so this test must come
    // before any further read.
    if (name == kTerminator) return false;
    FObserver.LayerName(name);
    FObserver.LayerFlag(FValues.ReadInt());
    FValues.ReadInt();  // tag
    const std::int32_t shapes = FValues.ReadInt();
    for (std::int32_t s = 0; s < shapes; ++s) {
      Style();
      const std::int32_t parts = FValues.ReadInt();
      FObserver.Shape(parts);
      for (std::int32_t p = 0; p < parts; ++p) {
        Style();
        const std::int32_t n = FValues.ReadInt();
        for (std::int32_t v = 0; v < n; ++v) {
          // Declarators are initialised left to right, which keeps the blob's order; reads placed
          // directly in the call's arguments could run in any order.
          const float x = FValues.ReadFloat(), y = FValues.ReadFloat(), z = FValues.ReadFloat();
          FObserver.LayerVertex(x, y, z);
        }
      }
    }
    return true;
  }

 private:
  void Style() {
    const std::int32_t flags = FValues.ReadInt();
    if (flags & kStylePresent) FValues.ReadInt();  // colour word
    if (!(flags & kStyleAttributes)) return;
    FValues.ReadString();  // block key
    const std::int32_t pairs = FValues.ReadInt();
    // Reported even when the count is zero or negative, in which case no pairs follow.
    FObserver.AttributeBlock(pairs);
    for (std::int32_t p = 0; p < pairs; ++p) {
      const std::string key = FValues.ReadString();
      const std::string value = FValues.ReadString();
      FObserver.Attribute(key, value);
    }
  }

  MemoryStream& FStream;
  BinaryImport FValues;
  IImportObserver& FObserver;
};

}  // namespace

void ReadSceneRecords(std::span<const std::uint8_t> blob, IImportObserver& observer) {
  MemoryStream stream(blob);
  RecordWalk walk(stream, observer);
  walk.Terrain();
  while (walk.Layer()) {
  }
}
