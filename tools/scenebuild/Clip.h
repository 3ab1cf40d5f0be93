// SPDX-License-Identifier: MIT
// Polygon intersection on the lattice with Clipper.
#pragma once

#include <polyclipping/clipper.hpp>

namespace scenebuild {

// The parts of `subject` inside `clip` (both closed, non-zero filling), as outer rings.
// Throws std::runtime_error if the result has a hole, which nothing here can fill.
ClipperLib::Paths Intersect(const ClipperLib::Paths& subject, const ClipperLib::Paths& clip);

}  // namespace scenebuild
