// SPDX-License-Identifier: MIT
#include "scene/CompileScene.h"

#include "scene/GLScopes.h"

// Drains the reader in stream order, terrain first, then layers until ReadLayer returns null. The
// inner block ends the terrain list before ReadLayer opens another, because GL display lists
// cannot be nested.
void CompileScene(BinaryImport& reader, GLuint terrainList, const std::function<void(std::unique_ptr<Layer>)>& take) {
  {
    ListScope compiling(terrainList);
    glDisable(GL_LINE_STIPPLE);
    glDisable(GL_POLYGON_STIPPLE);
    reader.ReadTerrain();
  }
  while (std::unique_ptr<Layer> layer = reader.ReadLayer()) take(std::move(layer));
}

void CompileScene(BinaryImport& reader, GLuint terrainList, PtrArray<Layer>& layers) {
  CompileScene(reader, terrainList, [&layers](std::unique_ptr<Layer> layer) { layers.Add(std::move(layer)); });
}
