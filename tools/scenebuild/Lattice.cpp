// SPDX-License-Identifier: MIT
#include "tools/scenebuild/Lattice.h"

#include <cmath>
#include <stdexcept>

namespace scenebuild {

double Snap(double v) {
  // Written as a negated comparison so that NaN, for which every comparison is false, throws too.
  if (!(std::fabs(v) < kLatticeLimit)) throw std::range_error("model coordinate outside the lattice");
  // Scaling by a power of two is exact, so only the rounding moves v: 0.3 scales to 314572.8 and
  // becomes 314573 / 2^20.
  return std::round(v * kLatticeScale) / kLatticeScale;
}

ClipperLib::IntPoint ToLattice(const Point2& p) {
  // Snap() checks the range and leaves a whole multiple, so llround only changes the type.
  return {static_cast<ClipperLib::cInt>(std::llround(Snap(p.X) * kLatticeScale)),
          static_cast<ClipperLib::cInt>(std::llround(Snap(p.Y) * kLatticeScale))};
}

Point2 FromLattice(const ClipperLib::IntPoint& p) {
  return {static_cast<double>(p.X) / kLatticeScale, static_cast<double>(p.Y) / kLatticeScale};
}

ClipperLib::Path ToLatticePath(const std::vector<Point2>& ring) {
  ClipperLib::Path path;
  for (const Point2& p : ring) {
    const ClipperLib::IntPoint q = ToLattice(p);
    // Compared after snapping, so distinct points that share a lattice node count as repeats.
    if (path.empty() || !(path.back() == q)) path.push_back(q);
  }
  while (path.size() > 1 && path.front() == path.back()) path.pop_back();
  return path;
}

}  // namespace scenebuild
