#include "tools/artgen/Sphere.h"

#include <numbers>

namespace artgen {

Decal::Decal(const Sphere& sphere, double longitude, double latitude) : FSphere(sphere) {
  const double lon = longitude * std::numbers::pi / 180;
  const double lat = latitude * std::numbers::pi / 180;
  FOrigin = {std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)};
  FEast = {std::cos(lon), 0, -std::sin(lon)};
  FNorth = FOrigin.Cross(FEast);
}

Point Decal::operator()(const Point& design) const {
  const double scale = 1 / FSphere.Radius;
  const Vec3 onPlane = FOrigin + FEast * (design.X * scale) + FNorth * (-design.Y * scale);
  return FSphere.Project(onPlane.Normalised());
}

Polygon Decal::operator()(const Polygon& design) const {
  Polygon out;
  out.reserve(design.size());
  for (const Point& p : design) out.push_back((*this)(p));
  return out;
}

}  // namespace artgen
