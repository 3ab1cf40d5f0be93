// SPDX-License-Identifier: MIT
// The main window on the X11 backend with a real rendering context, shown and painted once:
// for tests that read GL state and pixels back from Mesa under Xvfb.
#pragma once

#include <GL/gl.h>

#include <cstdint>
#include <vector>

#include "app/View3D.h"
#include "toolkit/Application.h"

class RealWindow {
 public:
  RealWindow();  // builds and shows the window and waits for its first visible frame
  ~RealWindow();

  TForm3DView& View() { return *Form3DView; }
  // The last frame as drawn, 0x00RRGGBB, GL's bottom-up rows.
  struct Frame {
    int Width = 0, Height = 0;
    std::vector<std::uint32_t> Pixels;
    std::uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
  };
  Frame Read();
  void Pump();  // handles what the server has sent

  tk::TApplication App;
};
