// SPDX-License-Identifier: MIT
#include "tools/scenebuild/EarClipping.h"

#include <algorithm>
#include <stdexcept>

namespace scenebuild {

namespace {

using ClipperLib::cInt;
using ClipperLib::IntPoint;

// Twice the signed area of triangle a, b, c; lattice values stay below 2^25, so this is exact.
cInt Cross(const IntPoint& a, const IntPoint& b, const IntPoint& c) {
  return (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
}

bool InsideOrOn(const IntPoint& p, const IntPoint& a, const IntPoint& b, const IntPoint& c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

std::vector<LatticeTriangle> TriangulatePolygon(const ClipperLib::Path& polygon) {
  std::vector<IntPoint> ring;
  for (const IntPoint& p : polygon)
    if (ring.empty() || !(ring.back() == p)) ring.push_back(p);
  while (ring.size() > 1 && ring.front() == ring.back()) ring.pop_back();
  std::vector<LatticeTriangle> out;
  if (ring.size() < 3) return out;
  cInt area = 0;
  for (std::size_t k = 0; k < ring.size(); ++k) {
    const IntPoint& a = ring[k];
    const IntPoint& b = ring[(k + 1) % ring.size()];
    area += a.X * b.Y - b.X * a.Y;
  }
  if (area == 0) return out;
  if (area < 0) std::reverse(ring.begin(), ring.end());

  // An ear: a convex corner whose triangle holds no other vertex of the polygon.
  auto isEar = [&](std::size_t k) {
    const std::size_t n = ring.size();
    const IntPoint &a = ring[(k + n - 1) % n], &b = ring[k], &c = ring[(k + 1) % n];
    if (Cross(a, b, c) <= 0) return false;
    for (const IntPoint& p : ring) {
      if (p == a || p == b || p == c) continue;
      if (InsideOrOn(p, a, b, c)) return false;
    }
    return true;
  };
  while (ring.size() > 3) {
    const std::size_t n = ring.size();
    std::size_t k = 0;
    while (k < n && !isEar(k)) ++k;
    if (k < n) {
      out.push_back({ring[(k + n - 1) % n], ring[k], ring[(k + 1) % n]});
    } else {
      // Left with straight corners only: drop one, the region stays the same.
      k = 0;
      while (k < n && Cross(ring[(k + n - 1) % n], ring[k], ring[(k + 1) % n]) != 0) ++k;
      if (k == n) throw std::runtime_error("cannot triangulate a clipped polygon");
    }
    ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(k));
  }
  if (Cross(ring[0], ring[1], ring[2]) > 0) out.push_back({ring[0], ring[1], ring[2]});
  return out;
}

}  // namespace scenebuild
