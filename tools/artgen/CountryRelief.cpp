// SPDX-License-Identifier: MIT
#include "tools/artgen/CountryRelief.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "tools/artgen/BulgariaOutline.h"
#include "tools/artgen/Colour.h"
#include "tools/artgen/Light.h"
#include "tools/artgen/Terrain.h"

namespace artgen {
namespace {

constexpr double Exaggeration = 7;  // heights are tiny against a map pixel of several kilometres
constexpr int Samples = 2;          // per axis and pixel, for the shading

// Longitude and latitude to canvas pixels: an equirectangular map true at the country's middle.
class MapProjection {
 public:
  MapProjection(const PlateBox& box, double thickness) {
    double west = 180, east = -180, south = 90, north = -90;
    for (const Point& p : BulgariaOutline()) {
      west = std::min(west, p.X);
      east = std::max(east, p.X);
      south = std::min(south, p.Y);
      north = std::max(north, p.Y);
    }
    FStretch = std::cos((south + north) / 2 * std::numbers::pi / 180);
    FScale = std::min(box.Width / ((east - west) * FStretch), (box.Height - thickness) / (north - south));
    FWest = west;
    FNorth = north;
    FLeft = box.Left + (box.Width - (east - west) * FStretch * FScale) / 2;
    FTop = box.Top + (box.Height - thickness - (north - south) * FScale) / 2;
  }

  Point ToCanvas(Point lonLat) const {
    return {FLeft + (lonLat.X - FWest) * FStretch * FScale, FTop + (FNorth - lonLat.Y) * FScale};
  }
  Point ToLonLat(Point canvas) const {
    return {FWest + (canvas.X - FLeft) / (FStretch * FScale), FNorth - (canvas.Y - FTop) / FScale};
  }
  double PixelKm() const { return 111.2 / FScale; }

 private:
  double FStretch, FScale, FWest, FNorth, FLeft, FTop;
};

void AddLine(cairo_t* cr, const MapProjection& map, std::span<const Point> line, double dx = 0, double dy = 0) {
  for (const Point& p : line) {
    const Point c = map.ToCanvas(p);
    cairo_line_to(cr, c.X + dx, c.Y + dy);
  }
}

void AddOutline(cairo_t* cr, const MapProjection& map, double dx = 0, double dy = 0) {
  cairo_new_sub_path(cr);
  AddLine(cr, map, BulgariaOutline(), dx, dy);
  cairo_close_path(cr);
}

// The colour of the top surface at a canvas point: tint by height, shaded by the slope.
Colour SurfaceAt(const MapProjection& map, Point at) {
  const double h = 0.5;  // pixels from the point to each height sample beside it
  const auto height = [&](double dx, double dy) {
    const Point ll = map.ToLonLat({at.X + dx, at.Y + dy});
    return TerrainHeight(ll.X, ll.Y);
  };
  const double centre = height(0, 0);
  const double kmScale = Exaggeration * 2.9 / map.PixelKm();  // height 1 is about 2.9 km
  const double east = (height(h, 0) - height(-h, 0)) / (2 * h) * kmScale;
  const double north = (height(0, -h) - height(0, h)) / (2 * h) * kmScale;
  const Vec3 normal = Vec3{-east, -north, 1}.Normalised();
  const double light = normal.Dot(LightDirection) / LightDirection.Z;  // 1 on flat ground
  const Colour tint = TerrainTint(centre);
  return light <= 1 ? tint * (0.45 + 0.55 * std::max(0.0, light))
                    : Mix(tint, {255, 250, 240}, std::min(1.0, (light - 1) * 0.8));
}

// Paints the top surface over the whole of a canvas whose top-left corner is at `origin`.
void PaintSurface(Canvas& surface, const MapProjection& map, Point origin) {
  for (int y = 0; y < surface.Height(); ++y)
    for (int x = 0; x < surface.Width(); ++x) {
      Colour sum;
      for (int sy = 0; sy < Samples; ++sy)
        for (int sx = 0; sx < Samples; ++sx)
          sum = sum + SurfaceAt(map, origin + Point{x + (sx + 0.5) / Samples, y + (sy + 0.5) / Samples});
      surface.SetPixel(x, y, ToRgb(sum * (1.0 / (Samples * Samples))));
    }
}

void PaintShadowAndWall(cairo_t* cr, const MapProjection& map, const PlateStyle& style) {
  if (style.Shadow > 0)
    for (int k = 1; k <= 3; ++k) {
      AddOutline(cr, map, ShadowDx * k * 0.8, style.Thickness + ShadowDy * k * 0.8);
      cairo_set_source_rgba(cr, 20 / 255.0, 40 / 255.0, 96 / 255.0, style.Shadow / 3);
      cairo_fill(cr);
    }
  // The wall, darkest at its foot, built up from copies of the outline.
  const int layers = std::max(1, static_cast<int>(std::ceil(style.Thickness * 2)));
  for (int i = layers; i >= 1; --i) {
    const double t = static_cast<double>(i) / layers;
    AddOutline(cr, map, 0, style.Thickness * t);
    const Colour wall = Mix({104, 122, 74}, {52, 68, 44}, t);
    cairo_set_source_rgb(cr, wall.R / 255, wall.G / 255, wall.B / 255);
    cairo_fill(cr);
  }
}

void PaintWater(cairo_t* cr, const MapProjection& map, const PlateStyle& style) {
  if (style.Water <= 0) return;
  cairo_save(cr);
  AddOutline(cr, map);
  cairo_clip(cr);
  cairo_set_line_width(cr, style.Water * 2);  // half of it falls outside the clip
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_new_path(cr);
  AddLine(cr, map, DanubeBorder());
  cairo_set_source_rgba(cr, 56 / 255.0, 112 / 255.0, 196 / 255.0, 0.9);
  cairo_stroke(cr);
  AddLine(cr, map, BlackSeaCoast());
  cairo_set_source_rgba(cr, 70 / 255.0, 136 / 255.0, 214 / 255.0, 0.9);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

void PaintCountryRelief(cairo_t* cr, const PlateBox& box, const PlateStyle& style) {
  const MapProjection map(box, style.Thickness);
  cairo_save(cr);
  cairo_new_path(cr);
  PaintShadowAndWall(cr, map, style);

  const int left = static_cast<int>(std::floor(box.Left));
  const int top = static_cast<int>(std::floor(box.Top));
  Canvas surface(static_cast<int>(std::ceil(box.Left + box.Width)) - left + 1,
                 static_cast<int>(std::ceil(box.Top + box.Height)) - top + 1);
  PaintSurface(surface, map, {double(left), double(top)});
  AddOutline(cr, map);
  cairo_set_source_surface(cr, surface.Surface(), left, top);
  cairo_fill(cr);

  PaintWater(cr, map, style);
  // A fine dark edge keeps the outline crisp against the light gradient.
  AddOutline(cr, map);
  cairo_set_line_width(cr, 0.6);
  cairo_set_source_rgba(cr, 40 / 255.0, 56 / 255.0, 36 / 255.0, style.Edge);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace artgen
