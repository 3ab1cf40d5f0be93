// SPDX-License-Identifier: MIT
#include "tools/artgen/GlossySphere.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "tools/artgen/Colour.h"
#include "tools/artgen/Light.h"

namespace artgen {
namespace {

constexpr int Samples = 4;  // per axis and pixel
constexpr Colour White{255, 255, 255};
constexpr Colour RimLine{34, 58, 124};

double SmoothStep(double edge0, double edge1, double x) {
  const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// The colour of the glossy surface where its normal is `n`; `fromRim` is the distance in pixels
// from the outline, which gets a fine dark line.
Colour GlossAt(const Vec3& n, double fromRim) {
  static constexpr ColourStop Body[] = {
      {0.00, {58, 92, 168}}, {0.35, {98, 138, 210}}, {0.70, {150, 186, 240}}, {1.00, {206, 226, 253}}};
  const double diffuse = std::max(0.0, n.Dot(LightDirection));
  Colour c = Ramp(Body, diffuse);
  // Light thrown back from the toolbar below brightens the lower rim a little.
  const double bounce = std::pow(std::max(0.0, -n.Y), 2) * std::pow(1 - n.Z, 1.5);
  c = c + Colour{36, 44, 46} * bounce;
  // Gloss: a sharp highlight and a broad sheen around it.
  const double facing = std::max(0.0, n.Dot(HalfVector));
  c = Mix(c, White, std::min(1.0, 0.95 * std::pow(facing, 90) + 0.22 * std::pow(facing, 10)));
  return Mix(c, RimLine, 1 - SmoothStep(0.0, 1.2, fromRim));
}

// Runs `shade` over a 4x4 grid in every pixel of the box around the circle (within clip) and
// blends its result, weighted by how many samples it claims, over what is there.
void PaintSupersampled(Canvas& canvas, const Rect& box, const Rect& clip,
                       const std::function<bool(double x, double y, Colour& out)>& shade) {
  for (int py = std::max(box.Top, clip.Top); py < std::min(box.Bottom(), clip.Bottom()); ++py) {
    for (int px = std::max(box.Left, clip.Left); px < std::min(box.Right(), clip.Right()); ++px) {
      Colour sum;
      int covered = 0;
      for (int sy = 0; sy < Samples; ++sy)
        for (int sx = 0; sx < Samples; ++sx) {
          Colour c;
          if (shade(px + (sx + 0.5) / Samples, py + (sy + 0.5) / Samples, c)) {
            sum = sum + c;
            ++covered;
          }
        }
      if (covered == 0) continue;
      const double coverage = static_cast<double>(covered) / (Samples * Samples);
      const Colour under = ToColour(canvas.Pixel(px, py));
      canvas.SetPixel(px, py, ToRgb(Mix(under, sum * (1.0 / covered), coverage)));
    }
  }
}

Rect BoxAround(const Sphere& s, double margin) {
  const int left = static_cast<int>(std::floor(s.Centre.X - s.Radius - margin));
  const int top = static_cast<int>(std::floor(s.Centre.Y - s.Radius - margin));
  const int right = static_cast<int>(std::ceil(s.Centre.X + s.Radius + margin));
  const int bottom = static_cast<int>(std::ceil(s.Centre.Y + s.Radius + margin));
  return {left, top, right - left, bottom - top};
}

// A soft shadow the sphere casts on the toolbar, offset away from the light.
void PaintContactShadow(Canvas& canvas, const Sphere& s, const Rect& clip) {
  const Point centre = s.Centre + Point{ShadowDx, ShadowDy} * 1.4;
  const Rect box = BoxAround(s, 4).Moved(1, 2);
  for (int py = std::max(box.Top, clip.Top); py < std::min(box.Bottom(), clip.Bottom()); ++py)
    for (int px = std::max(box.Left, clip.Left); px < std::min(box.Right(), clip.Right()); ++px) {
      const double outside = (Point{px + 0.5, py + 0.5} - centre).Length() - s.Radius;
      const double alpha = 0.34 * (1 - SmoothStep(-1.5, 2.6, outside));
      if (alpha <= 0) continue;
      canvas.SetPixel(px, py, ToRgb(Mix(ToColour(canvas.Pixel(px, py)), {22, 40, 96}, alpha)));
    }
}

}  // namespace

void PaintGlossySphere(Canvas& canvas, const Sphere& s, const Rect& clip) {
  PaintContactShadow(canvas, s, clip);
  PaintSupersampled(canvas, BoxAround(s, 1), clip, [&](double x, double y, Colour& out) {
    const double dx = (x - s.Centre.X) / s.Radius;
    const double dy = (s.Centre.Y - y) / s.Radius;
    const double rr = dx * dx + dy * dy;
    if (rr >= 1) return false;
    out = GlossAt({dx, dy, std::sqrt(1 - rr)}, (1 - std::sqrt(rr)) * s.Radius);
    return true;
  });
}

void PaintSocket(Canvas& canvas, const Sphere& dish, const Rect& clip) {
  PaintSupersampled(canvas, BoxAround(dish, 1), clip, [&](double x, double y, Colour& out) {
    const double dx = (x - dish.Centre.X) / dish.Radius;
    const double dy = (dish.Centre.Y - y) / dish.Radius;
    const double rr = dx * dx + dy * dy;
    if (rr >= 1) return false;
    // A dish faces the light on its far side: shade it by the inverted normal, lightly.
    const Vec3 n{-dx * 0.5, -dy * 0.5, 1};
    const double lit = n.Normalised().Dot(LightDirection) - LightDirection.Z;
    const Colour base = ToColour(canvas.Pixel(static_cast<int>(x), static_cast<int>(y)));
    out = Mix(base, lit < 0 ? Colour{30, 50, 110} : White, std::min(1.0, std::abs(lit) * 2.2));
    return true;
  });
}

}  // namespace artgen
