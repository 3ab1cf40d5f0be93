// SPDX-License-Identifier: MIT
#pragma once
// A point in drawing coordinates: x to the right, y down.
#include <cmath>
#include <vector>

namespace artgen {

struct Point {
  double X = 0;
  double Y = 0;

  constexpr Point operator+(const Point& o) const { return {X + o.X, Y + o.Y}; }
  constexpr Point operator-(const Point& o) const { return {X - o.X, Y - o.Y}; }
  constexpr Point operator*(double k) const { return {X * k, Y * k}; }
  double Length() const { return std::hypot(X, Y); }
};

using Polygon = std::vector<Point>;

}  // namespace artgen
