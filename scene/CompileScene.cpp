// SPDX-License-Identifier: MIT
#include "scene/CompileScene.h"

#include "scene/GLScopes.h"

void CompileScene(BinaryImport& reader, GLuint terrainList, PtrArray<Layer>& layers) {
  {
    ListScope compiling(terrainList);
    glDisable(GL_LINE_STIPPLE);
    glDisable(GL_POLYGON_STIPPLE);
    reader.ReadTerrain();
  }
  while (std::unique_ptr<Layer> layer = reader.ReadLayer()) layers.Add(std::move(layer));
}
