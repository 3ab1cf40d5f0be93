// SPDX-License-Identifier: MIT
#include "tests/data/FrameImage.h"

namespace scenetest {

// At counts y from the bottom, so starting at Height - 1 puts the top row first.
x11test::RgbImage ToImage(const RealWindow::Frame& f) {
  x11test::RgbImage image{f.Width, f.Height, {}};
  image.Pixels.reserve(f.Pixels.size());
  for (int y = f.Height - 1; y >= 0; --y)
    for (int x = 0; x < f.Width; ++x) image.Pixels.push_back(f.At(x, y));
  return image;
}

}  // namespace scenetest
