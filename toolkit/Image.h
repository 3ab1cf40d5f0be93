// SPDX-License-Identifier: MIT
// A picture control: shows a 24-bit picture, at its own size (AutoSize) or stretched.
#pragma once

#include "toolkit/Bitmap.h"
#include "toolkit/Control.h"

namespace tk {

class TImage : public TGraphicControl {
 public:
  explicit TImage(TComponent* owner);

  const TBitmap& Picture() const { return FPicture; }
  void SetPicture(TBitmap picture);  // with AutoSize on, the control takes the picture's size
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool on);
  bool Stretch() const { return FStretch; }
  void SetStretch(bool on);

 protected:
  void PaintControl(TCanvas& canvas) override;

 private:
  TBitmap FPicture;
  bool FAutoSize = false;
  bool FStretch = false;
};

}  // namespace tk
