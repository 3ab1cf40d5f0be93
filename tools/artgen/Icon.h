// SPDX-License-Identifier: MIT
#pragma once
// The application icon: the logo's relief map on a tile of the toolbar's blue.
#include "toolkit/Bitmap.h"

namespace artgen {

inline constexpr int IconSizes[] = {16, 32, 48};

tk::TBitmap RenderIcon(int size);

}  // namespace artgen
