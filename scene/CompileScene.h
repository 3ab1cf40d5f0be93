// SPDX-License-Identifier: MIT
// Compiles a whole scene blob: the terrain into one list, every layer into a list of its own.
#pragma once

#include <GL/gl.h>

#include <functional>
#include <memory>

#include "scene/Import.h"
#include "scene/Layer.h"

// Compiles the terrain into `terrainList` (stipple switched off first, inside the list, so that
// what the layer lists leave behind never reaches the terrain), then appends a Layer to `layers`
// for every layer record up to the terminator. Throws the reader's exception; the layers
// completed before a failure stay in `layers`, and GL is left outside any primitive or list.
void CompileScene(BinaryImport& reader, GLuint terrainList, PtrArray<Layer>& layers);

// The same, handing each layer to `take` once compiled instead of keeping them all: for a
// reader of blobs with more layers than it means to hold.
void CompileScene(BinaryImport& reader, GLuint terrainList, const std::function<void(std::unique_ptr<Layer>)>& take);
