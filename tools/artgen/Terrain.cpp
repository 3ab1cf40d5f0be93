// SPDX-License-Identifier: MIT
#include "tools/artgen/Terrain.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/artgen/Point.h"

namespace artgen {
namespace {

// Turns a longitude and latitude into a height from 0 to 1, and a height into a map tint.
// TerrainHeight converts the place to kilometres, asks Nearest for the closest crest point of each
// range, merges the ranges' falloffs and adds three scales of Noise. The ranges are constant and
// the noise is a hash of lattice coordinates, so the same place gives the same height on each
// call.
constexpr double KmPerDegreeLat = 111.2;
constexpr double KmPerDegreeLon = 81.7;  // at 42.7 degrees north

// A ridge point: where, and how high the crest is there.
struct Crest {
  double Lon, Lat, Height;
};

struct Range {
  const char* Name;
  double WidthKm;  // falls to 1/e of the crest's height this far to either side
  std::initializer_list<Crest> Line;
};

const Range Ranges[] = {
    {"Balkan range",
     14,
     {{22.45, 43.80, 0.45},
      {22.68, 43.40, 0.72},
      {23.10, 43.15, 0.60},
      {23.50, 42.98, 0.55},
      {24.10, 42.85, 0.66},
      {24.92, 42.72, 0.82},
      {25.35, 42.75, 0.62},
      {25.90, 42.80, 0.50},
      {26.50, 42.85, 0.40},
      {27.20, 42.80, 0.28},
      {27.88, 42.72, 0.15}}},
    {"Fore-Balkan", 32, {{22.90, 43.35, 0.20}, {24.50, 43.05, 0.22}, {26.20, 43.00, 0.18}, {27.30, 43.00, 0.08}}},
    {"Sredna Gora",
     10,
     {{23.75, 42.62, 0.35}, {24.40, 42.55, 0.45}, {25.10, 42.55, 0.35}, {25.80, 42.50, 0.22}, {26.30, 42.45, 0.12}}},
    {"Vitosha", 7, {{23.25, 42.60, 0.70}, {23.30, 42.52, 0.70}}},
    {"Rila", 13, {{23.35, 42.20, 0.80}, {23.60, 42.18, 1.00}, {23.80, 42.12, 0.80}}},
    {"Pirin", 9, {{23.38, 41.92, 0.80}, {23.45, 41.72, 0.90}, {23.55, 41.55, 0.55}}},
    {"Rhodopes",
     28,
     {{24.00, 41.95, 0.70}, {24.50, 41.75, 0.65}, {25.10, 41.65, 0.50}, {25.60, 41.55, 0.38}, {26.00, 41.45, 0.25}}},
    {"Osogovo and Kraishte", 12, {{22.55, 42.20, 0.55}, {22.75, 42.50, 0.40}, {22.70, 42.85, 0.35}}},
    {"Belasitsa", 6, {{22.95, 41.38, 0.50}, {23.25, 41.38, 0.50}}},
    {"Strandzha", 20, {{27.10, 42.10, 0.20}, {27.70, 42.05, 0.18}}},
    {"Sofia plateau", 25, {{23.35, 42.70, 0.15}, {23.36, 42.71, 0.15}}},
};

Point ToKm(double lon, double lat) { return {lon * KmPerDegreeLon, lat * KmPerDegreeLat}; }

// The crest's height at the point of the range's line nearest to p, and that distance.
void Nearest(const Range& range, Point p, double& distance, double& crest) {
  // Far beyond distances on the map, so the first segment replaces it; a range with fewer than two
  // points keeps crest 0 and lifts nothing.
  distance = 1e9;
  crest = 0;
  const Crest* previous = nullptr;
  for (const Crest& c : range.Line) {
    if (previous) {
      const Point a = ToKm(previous->Lon, previous->Lat);
      const Point b = ToKm(c.Lon, c.Lat);
      const Point ab = b - a;
      // The projection of p onto the segment, clamped so that places beyond an end measure to that
      // end. Neighbouring points of a line must differ, as the squared length is the divisor.
      const double t = std::clamp(((p.X - a.X) * ab.X + (p.Y - a.Y) * ab.Y) / (ab.X * ab.X + ab.Y * ab.Y), 0.0, 1.0);
      const double d = (p - (a + ab * t)).Length();
      if (d < distance) {
        distance = d;
        crest = previous->Height + (c.Height - previous->Height) * t;
      }
    }
    previous = &c;
  }
}

// Smooth value noise in -1..1 on a lattice of `cellKm`, from an integer hash.
double Noise(Point km, double cellKm) {
  const auto hash = [](std::int64_t x, std::int64_t y) {
    // Unsigned arithmetic, so negative cell numbers and overflowing products wrap in a defined
    // way.
    std::uint64_t h = static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<std::uint64_t>(y) * 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    // The low 16 bits, 0..65535, become -1..1: 65535 / 32767.5 - 1 = 1.
    return static_cast<double>(h & 0xFFFF) / 32767.5 - 1;
  };
  const double fx = km.X / cellKm;
  const double fy = km.Y / cellKm;
  const auto ix = static_cast<std::int64_t>(std::floor(fx));
  const auto iy = static_cast<std::int64_t>(std::floor(fy));
  // Smoothstep weights are flat at both ends, so no crease shows along the lattice lines; a
  // quarter of the way gives 0.0625 * 2.5 = 0.156.
  const double tx = (fx - ix) * (fx - ix) * (3 - 2 * (fx - ix));
  const double ty = (fy - iy) * (fy - iy) * (3 - 2 * (fy - iy));
  const double top = hash(ix, iy) + (hash(ix + 1, iy) - hash(ix, iy)) * tx;
  const double bottom = hash(ix, iy + 1) + (hash(ix + 1, iy + 1) - hash(ix, iy + 1)) * tx;
  return top + (bottom - top) * ty;
}

}  // namespace

double TerrainHeight(double lon, double lat) {
  const Point p = ToKm(lon, lat);
  double lowland = 1;  // what no range lifts
  for (const Range& range : Ranges) {
    double distance, crest;
    Nearest(range, p, distance, crest);
    const double d = distance / range.WidthKm;
    // Each range lifts a share of what the others left, so overlapping ranges build up without
    // passing 1: two lifts of 0.5 leave 0.25 of lowland, a rise of 0.75.
    lowland *= 1 - crest * std::exp(-std::pow(d, 1.5));
  }
  const double height = 0.04 + 0.96 * (1 - lowland);
  // The weights sum to 0.115, and the factor below grows with height: plains at 0.04 shift by at
  // most 0.034, a peak at 1 by up to 0.167, which is why the result is clamped.
  const double roughness = 0.06 * Noise(p, 12) + 0.035 * Noise(p, 6) + 0.02 * Noise(p, 3);
  return std::clamp(height + roughness * (0.25 + 1.2 * height), 0.0, 1.0);
}

// The stops ascend over the whole 0..1 range of TerrainHeight and lie closest together near 0, so
// small differences in low ground still show.
Colour TerrainTint(double height) {
  static constexpr ColourStop Tints[] = {{0.00, {92, 150, 82}},   {0.08, {128, 174, 94}},  {0.18, {184, 196, 118}},
                                         {0.32, {214, 196, 134}}, {0.50, {192, 152, 102}}, {0.70, {154, 110, 76}},
                                         {0.88, {152, 128, 114}}, {1.00, {238, 234, 230}}};
  return Ramp(Tints, height);
}

}  // namespace artgen
