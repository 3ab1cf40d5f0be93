// SPDX-License-Identifier: MIT
#pragma once
// A 3-vector for shading: x to the right, y up, z towards the viewer.
#include <cmath>

namespace artgen {

struct Vec3 {
  double X = 0;
  double Y = 0;
  double Z = 0;

  constexpr Vec3 operator+(const Vec3& o) const { return {X + o.X, Y + o.Y, Z + o.Z}; }
  constexpr Vec3 operator-(const Vec3& o) const { return {X - o.X, Y - o.Y, Z - o.Z}; }
  constexpr Vec3 operator*(double k) const { return {X * k, Y * k, Z * k}; }
  constexpr double Dot(const Vec3& o) const { return X * o.X + Y * o.Y + Z * o.Z; }
  constexpr Vec3 Cross(const Vec3& o) const { return {Y * o.Z - Z * o.Y, Z * o.X - X * o.Z, X * o.Y - Y * o.X}; }
  double Length() const { return std::sqrt(Dot(*this)); }
  Vec3 Normalised() const { return *this * (1 / Length()); }
};

}  // namespace artgen
