// SPDX-License-Identifier: MIT
#include "tools/artgen/ToolbarPreview.h"

#include <algorithm>

#include "tools/artgen/PictureTable.h"

namespace artgen {
namespace {

constexpr int WideWidth = 792;
constexpr int Gap = 10;
constexpr Rgb SheetColour{255, 255, 255};

bool Shown(const Picture& picture, bool lit) {
  if (picture.Kind == Role::Active) return lit;
  if (picture.Kind == Role::Normal) return !lit;
  return true;
}

void Stretch(RgbImage& out, const RgbImage& strip) {
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x)
      out.Set(x, y, strip.At(x * strip.Width() / out.Width(), y * strip.Height() / out.Height()));
}

void Place(RgbImage& out, const RgbImage& picture, int left, int top) {
  for (int y = std::max(0, -top); y < picture.Height() && top + y < out.Height(); ++y)
    for (int x = std::max(0, -left); x < picture.Width() && left + x < out.Width(); ++x)
      out.Set(left + x, top + y, picture.At(x, y));
}

}  // namespace

RgbImage AssembleToolbar(const PictureSource& pictures, int width, bool lit) {
  RgbImage out(width, ToolbarHeight);
  for (const Picture& picture : Pictures) {
    if (!Shown(picture, lit)) continue;
    const RgbImage& image = pictures(picture.Name);
    if (picture.Kind == Role::Background) {
      Stretch(out, image);
      continue;
    }
    const int shift = picture.Kind == Role::Logo ? 0 : width - DesignWidth;
    Place(out, image, picture.Bounds.Left + shift, picture.Bounds.Top);
  }
  return out;
}

RgbImage PreviewSheet(const PictureSource& pictures) {
  RgbImage sheet(WideWidth + 2 * Gap, 4 * ToolbarHeight + 5 * Gap, SheetColour);
  int top = Gap;
  for (const int width : {DesignWidth, WideWidth})
    for (const bool lit : {false, true}) {
      Place(sheet, AssembleToolbar(pictures, width, lit), Gap, top);
      top += ToolbarHeight + Gap;
    }
  return sheet;
}

}  // namespace artgen
