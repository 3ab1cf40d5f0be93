// SPDX-License-Identifier: MIT
// What is on the screen, read back as 0x00RRGGBB pixels, and written out as PNG.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/x11test/TestDisplay.h"
#include "toolkit/Types.h"

namespace x11test {

// Pixels 0x00RRGGBB, rows top to bottom, like the toolkit's TBitmap.
struct RgbImage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;

  std::uint32_t Pixel(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
  bool Empty() const { return Width == 0 || Height == 0; }
};

// `area` of the root window (clipped to the screen): what the user sees there, whichever
// windows and visuals make it up.
RgbImage CaptureRoot(TestDisplay& display, const tk::TRect& area);
// What the screen shows over the window's area (clipped to the screen); empty when the window
// is gone.
RgbImage CaptureWindow(TestDisplay& display, Window window);

void WritePng(const RgbImage& image, const std::string& path);  // throws std::runtime_error

}  // namespace x11test
