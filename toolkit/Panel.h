// SPDX-License-Identifier: MIT
// A plain windowed container with an optional one-pixel bevel.
#pragma once

#include <cstdint>

#include "toolkit/WinControl.h"

namespace tk {

enum class TBevelCut : std::uint8_t { bvNone, bvLowered, bvRaised };
using enum TBevelCut;

class TPanel : public TWinControl {
 public:
  explicit TPanel(TComponent* owner);

  TBevelCut BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut bevel);
  // On: every move or resize invalidates the whole panel.
  bool FullRepaint() const { return FFullRepaint; }
  void SetFullRepaint(bool on) { FFullRepaint = on; }

  TRect AlignRect() const override;  // inside the bevel
  void SetBounds(int left, int top, int width, int height) override;

 protected:
  void Paint() override;  // background colour and bevel

 private:
  TBevelCut FBevelOuter = bvRaised;
  bool FFullRepaint = true;
};

}  // namespace tk
