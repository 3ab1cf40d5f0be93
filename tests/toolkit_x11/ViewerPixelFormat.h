// SPDX-License-Identifier: MIT
// The pixel format request the viewer makes: RGBA, double-buffered, 24 colour bits, 32 depth
// bits, every other field 0.
#pragma once

#include "toolkit/GLContext.h"

namespace tk {

inline TPixelFormatDescriptor ViewerPixelFormat() {
  TPixelFormatDescriptor r;
  r.nSize = sizeof r;
  r.nVersion = 1;
  r.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  r.iPixelType = PFD_TYPE_RGBA;
  r.cColorBits = 24;
  r.cDepthBits = 32;
  r.iLayerType = PFD_MAIN_PLANE;
  return r;
}

}  // namespace tk
