// SPDX-License-Identifier: MIT
// The terrain surface as drawn: inside each triangle, the plane through its stored vertices.
#pragma once

#include "tools/blobwriter/BlobWriter.h"

namespace scenebuild {

// Height at (x, y) of the plane through a, b and c (which must not be collinear in x, y).
double PlaneZ(const blob::Vec3& a, const blob::Vec3& b, const blob::Vec3& c, double x, double y);

// The steepest rise (z per unit of x, y) of that plane; 0 when it stands upright.
double PlaneSlope(const blob::Vec3& a, const blob::Vec3& b, const blob::Vec3& c);

}  // namespace scenebuild
