// SPDX-License-Identifier: MIT
// The pixel format the viewer asks for: RGBA, double-buffered, 24 colour bits, 32 depth bits,
// every other field 0. The backend gives the closest match it has.
#pragma once

#include "toolkit/GLContext.h"

inline tk::TPixelFormatDescriptor ViewerPixelFormat() {
  tk::TPixelFormatDescriptor pfd;
  pfd.nSize = sizeof(pfd);
  pfd.nVersion = 1;
  pfd.dwFlags = tk::PFD_DRAW_TO_WINDOW | tk::PFD_SUPPORT_OPENGL | tk::PFD_DOUBLEBUFFER;
  pfd.iPixelType = tk::PFD_TYPE_RGBA;
  pfd.cColorBits = 24;
  pfd.cDepthBits = 32;
  pfd.iLayerType = tk::PFD_MAIN_PLANE;
  return pfd;
}
