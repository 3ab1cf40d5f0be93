// SPDX-License-Identifier: MIT
#include "tools/artgen/ToolbarPreview.h"

#include "toolkit/Canvas.h"
#include "tools/artgen/PictureTable.h"

namespace artgen {
namespace {

// Puts the toolbar together from its separate pictures at a given width, normal or lit, and stacks
// four such views on one white sheet. AssembleToolbar filters the picture table by role, stretches
// the background and places the rest; PreviewSheet calls it for both widths and both states.
constexpr int WideWidth = 792;
constexpr int Gap = 10;
constexpr tk::TColor SheetColour = tk::clWhite;

bool Shown(const Picture& picture, bool lit) {
  if (picture.Kind == Role::Active) return lit;
  if (picture.Kind == Role::Normal) return !lit;
  return true;
}

// Picks one source pixel for each target pixel by integer division; x stays below out.Width(), so
// the index stays inside the strip.
void Stretch(tk::TBitmap& out, const tk::TBitmap& strip) {
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x)
      out.SetPixel(x, y, strip.Pixel(x * strip.Width() / out.Width(), y * strip.Height() / out.Height()));
}

// 1:1, cut at the edges of `out`.
void Place(tk::TBitmap& out, const tk::TBitmap& picture, int left, int top) {
  tk::TCanvas(out, {0, 0}, {0, 0, out.Width(), out.Height()}).Draw(left, top, picture);
}

}  // namespace

tk::TBitmap AssembleToolbar(const PictureSource& pictures, int width, bool lit) {
  tk::TBitmap out(width, ToolbarHeight);
  for (const Picture& picture : Pictures) {
    if (!Shown(picture, lit)) continue;
    const tk::TBitmap& image = pictures(picture.Name);
    if (picture.Kind == Role::Background) {
      Stretch(out, image);
      continue;
    }
    // Only the logo stays put on the left; at 792 wide the other pictures move 400 pixels right of
    // their design place.
    const int shift = picture.Kind == Role::Logo ? 0 : width - DesignWidth;
    Place(out, image, picture.Bounds.Left + shift, picture.Bounds.Top);
  }
  return out;
}

tk::TBitmap PreviewSheet(const PictureSource& pictures) {
  // Four views need five gaps: one above each view and one below the last.
  tk::TBitmap sheet(WideWidth + 2 * Gap, 4 * ToolbarHeight + 5 * Gap, SheetColour);
  int top = Gap;
  for (const int width : {DesignWidth, WideWidth})
    for (const bool lit : {false, true}) {
      Place(sheet, AssembleToolbar(pictures, width, lit), Gap, top);
      top += ToolbarHeight + Gap;
    }
  return sheet;
}

}  // namespace artgen
