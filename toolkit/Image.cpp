// SPDX-License-Identifier: MIT
#include "toolkit/Image.h"

#include "toolkit/Canvas.h"

namespace tk {

TImage::TImage(TComponent* owner) : TGraphicControl(owner) {}

void TImage::SetPicture(TBitmap picture) {
  FPicture = std::move(picture);
  // An empty picture leaves the control at its present size instead of shrinking it to nothing.
  if (FAutoSize && !FPicture.Empty()) {
    SetBounds(Left(), Top(), FPicture.Width(), FPicture.Height());
  }
  // Needed even when the size stays the same, since the pixels are new.
  Invalidate();
}

void TImage::SetAutoSize(bool on) {
  FAutoSize = on;
  // Switching on again reapplies the picture's size; switching off keeps the current one.
  if (FAutoSize && !FPicture.Empty()) SetBounds(Left(), Top(), FPicture.Width(), FPicture.Height());
}

void TImage::SetStretch(bool on) {
  if (on == FStretch) return;
  FStretch = on;
  Invalidate();
}

void TImage::PaintControl(TCanvas& canvas) {
  if (FStretch) {
    canvas.StretchDraw(ClientRect(), FPicture);
  } else {
    canvas.Draw(0, 0, FPicture);
  }
}

}  // namespace tk
