// SPDX-License-Identifier: MIT
#include "tools/scenebuild/Clip.h"

#include <stdexcept>

namespace scenebuild {

ClipperLib::Paths Intersect(const ClipperLib::Paths& subject, const ClipperLib::Paths& clip) {
  ClipperLib::Clipper clipper;
  clipper.AddPaths(subject, ClipperLib::ptSubject, true);
  clipper.AddPaths(clip, ClipperLib::ptClip, true);
  ClipperLib::Paths out;
  // Non-zero filling counts winding -1 as inside just like +1, so a simple ring may run either way
  // round.
  if (!clipper.Execute(ClipperLib::ctIntersection, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero))
    throw std::runtime_error("polygon clipping failed");
  // Clipper orients outer rings positively and holes negatively. An empty intersection passes and
  // is returned as it is.
  for (const ClipperLib::Path& p : out)
    if (!ClipperLib::Orientation(p)) throw std::runtime_error("clipping left a hole in a polygon");
  return out;
}

}  // namespace scenebuild
