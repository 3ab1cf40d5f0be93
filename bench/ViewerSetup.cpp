// SPDX-License-Identifier: MIT
#include "bench/ViewerSetup.h"

#include "support/viewer/MainWindowDesign.h"

namespace {
constexpr int kSampleSize = 32;
}

tk::TRect ViewerSample(int clientWidth, int clientHeight) {
  const int top = harness::ViewerDesign().DisplayPanel({clientWidth, clientHeight}).Top;
  // Centred across the client, and down between the panel's top and the client's bottom: a width
  // of 392 gives left (392 - 32) / 2 = 180.
  return tk::TRect::FromBounds((clientWidth - kSampleSize) / 2, (top + clientHeight - kSampleSize) / 2, kSampleSize,
                               kSampleSize);
}
