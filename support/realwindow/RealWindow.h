// SPDX-License-Identifier: MIT
// The main window on the X11 backend with a real rendering context, shown and painted once:
// for tests that read GL state and pixels back from Mesa under Xvfb.
#pragma once

#include <GL/gl.h>

#include "app/View3D.h"
#include "toolkit/Application.h"
#include "toolkit/Bitmap.h"

class RealWindow {
 public:
  RealWindow();  // builds and shows the window and waits for its first visible frame
  ~RealWindow();

  TForm3DView& View() { return *Form3DView; }
  // The last frame as drawn, the GL panel's client area, rows top to bottom like the screen
  // (GL's row 0 is the bottom one: pixel (x, y) here is GL's (x, Height() - 1 - y)).
  tk::TBitmap Read();
  void Pump();  // handles what the server has sent

  tk::TApplication App;
};
