// SPDX-License-Identifier: MIT
#pragma once
// Bulgaria's border as one closed ring of (longitude, latitude) degrees, clockwise from the
// north-west. Simplified (Douglas-Peucker, about 1.5 km) from the country outline "BG" of the
// Digital Chart of the World for GMT (Debian package gmt-dcw 2.1.1, LGPL-3+); see docs/artwork.md.
#include <span>

#include "tools/artgen/Point.h"

namespace artgen {

// X is the longitude, Y the latitude.
std::span<const Point> BulgariaOutline();

// Stretches of the ring: the Danube, from the Timok's mouth to Silistra, and the Black Sea coast.
std::span<const Point> DanubeBorder();
std::span<const Point> BlackSeaCoast();

}  // namespace artgen
