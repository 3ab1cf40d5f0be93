// SPDX-License-Identifier: MIT
#include "bench/ViewerSetup.h"

namespace {
constexpr int kSampleSize = 32;
}

tk::TRect ViewerSample(const ToolbarLayout& layout, int clientWidth, int clientHeight) {
  // The display area fills the client below the toolbar.
  const int top = layout.Picture("PanelDisplay", clientWidth).Top;
  return tk::TRect::FromBounds((clientWidth - kSampleSize) / 2, (top + clientHeight - kSampleSize) / 2, kSampleSize,
                               kSampleSize);
}

tk::TPoint PictureCentre(const ToolbarLayout& layout, const std::string& name, int clientWidth) {
  const tk::TRect r = layout.Picture(name, clientWidth);
  return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}
