// SPDX-License-Identifier: MIT
// Compiles a whole scene blob: the terrain into one list, every layer into a list of its own.
#pragma once

#include <GL/gl.h>

#include "scene/Import.h"
#include "scene/Layer.h"

// Compiles the terrain into `terrainList` (stipple switched off first, inside the list, so that
// what the layer lists leave behind never reaches the terrain), then appends a Layer to `layers`
// for every layer record up to the terminator. Throws the reader's exception; the layers
// completed before a failure stay in `layers`, and GL is left outside any primitive or list.
void CompileScene(BinaryImport& reader, GLuint terrainList, PtrArray<Layer>& layers);
