// SPDX-License-Identifier: MIT
#pragma once
// The application icon for the desktop (hicolor theme): the logo's relief plate on a rounded
// tile of the toolbar's blue, transparent around the tile. Drawn with cairo on any surface, so
// the PNGs of every size and the scalable SVG are one drawing. The window's own icons are the
// opaque ones of Icon.h.
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

inline constexpr int DesktopIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
inline constexpr int SvgIconSize = 256;  // the SVG's nominal size in pixels

void PaintDesktopIcon(cairo_t* cr, int size);

std::vector<std::uint8_t> DesktopIconPng(int size);  // 32-bit RGBA
std::string DesktopIconSvg();

}  // namespace artgen
