// SPDX-License-Identifier: MIT
#pragma once
// Colour arithmetic in floating point, channels 0..255, for shading before rounding to bytes.
#include <algorithm>
#include <cmath>

#include "tools/artgen/Rgb.h"

namespace artgen {

struct Colour {
  double R = 0;
  double G = 0;
  double B = 0;

  constexpr Colour operator+(const Colour& o) const { return {R + o.R, G + o.G, B + o.B}; }
  constexpr Colour operator*(double k) const { return {R * k, G * k, B * k}; }
};

constexpr Colour Mix(const Colour& a, const Colour& b, double t) { return a * (1 - t) + b * t; }

inline std::uint8_t ToByte(double channel) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0, 255.0)));
}

inline Rgb ToRgb(const Colour& c) { return {ToByte(c.R), ToByte(c.G), ToByte(c.B)}; }
constexpr Colour ToColour(Rgb c) { return {double(c.R), double(c.G), double(c.B)}; }

// Piecewise-linear colour ramp over stops sorted by position.
struct ColourStop {
  double At;
  Colour Value;
};

template <std::size_t N>
Colour Ramp(const ColourStop (&stops)[N], double t) {
  if (t <= stops[0].At) return stops[0].Value;
  for (std::size_t i = 1; i < N; ++i)
    if (t <= stops[i].At)
      return Mix(stops[i - 1].Value, stops[i].Value, (t - stops[i - 1].At) / (stops[i].At - stops[i - 1].At));
  return stops[N - 1].Value;
}

}  // namespace artgen
