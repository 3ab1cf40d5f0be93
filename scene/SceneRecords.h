// SPDX-License-Identifier: MIT
// The blob's records read without compiling them: what the loader skips (style flags, attribute
// pairs) told to an observer, for the viewer's own uses beside the loader, such as naming the
// towns under the pointer. Makes no GL call.
#pragma once

#include <cstdint>
#include <span>

#include "scene/ImportObserver.h"

// Walks `blob` as the loader does, terrain to terminator, telling `observer` of every terrain
// object (its records skipped whole), layer name and flag, shape, attribute block and pair, and
// layer vertex, in the blob's order. Throws std::invalid_argument with the loader's failure names
// (scene/SceneFormat.h) when the data ends early.
void ReadSceneRecords(std::span<const std::uint8_t> blob, IImportObserver& observer);
