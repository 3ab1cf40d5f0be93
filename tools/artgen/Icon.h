// SPDX-License-Identifier: MIT
#pragma once
// The application icon: the logo's relief map on a tile of the toolbar's blue.
#include "tools/artgen/RgbImage.h"

namespace artgen {

inline constexpr int IconSizes[] = {16, 32, 48};

RgbImage RenderIcon(int size);

}  // namespace artgen
