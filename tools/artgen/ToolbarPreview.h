// SPDX-License-Identifier: MIT
#pragma once
// The toolbar assembled from its picture files as the window shows them, for review.
#include <functional>
#include <string_view>

#include "toolkit/Bitmap.h"

namespace artgen {

using PictureSource = std::function<const tk::TBitmap&(std::string_view name)>;

// The toolbar at `width`: pictures in creation order, later on top, right-anchored ones moved
// with the right edge, the strip stretched, all cut at the edge. With `lit`, every button shows
// its highlighted picture in place of its normal one.
tk::TBitmap AssembleToolbar(const PictureSource& pictures, int width, bool lit);

// The four views for review: 392 and 792 pixels wide, normal and lit, stacked.
tk::TBitmap PreviewSheet(const PictureSource& pictures);

}  // namespace artgen
