// SPDX-License-Identifier: MIT
#pragma once
// A sphere seen head-on (orthographic): its outline is a circle, and every visible point of its
// surface has a screen position and a normal. Glyphs are laid onto it as decals.
#include "tools/artgen/Point.h"
#include "tools/artgen/Vec3.h"

namespace artgen {

struct Sphere {
  Point Centre;
  double Radius = 0;

  // The screen position of a point of the surface given by its unit normal.
  Point Project(const Vec3& normal) const { return {Centre.X + Radius * normal.X, Centre.Y - Radius * normal.Y}; }
};

// Maps a flat design, in pixels around its own origin (x right, y down), onto the sphere's surface
// around the point at the given longitude and latitude (degrees; 0, 0 faces the viewer), as a
// decal would lie on it: foreshortened towards the rim.
class Decal {
 public:
  Decal(const Sphere& sphere, double longitude, double latitude);
  Point operator()(const Point& design) const;
  // A closed outline, with points added along its edges so that they bend with the surface.
  Polygon operator()(const Polygon& design) const;

 private:
  Sphere FSphere;
  Vec3 FOrigin;
  Vec3 FEast;
  Vec3 FNorth;
};

}  // namespace artgen
