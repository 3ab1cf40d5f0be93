// SPDX-License-Identifier: MIT
// Pixel format requests that differ from the viewer's in one preference each, for checking that
// every way of choosing a format agrees with the full ranking whatever is asked.
#pragma once

#include <vector>

#include "app/PixelFormatRequest.h"
#include "toolkit/GLContext.h"

namespace tk {

struct TNamedRequest {
  const char* Name;
  TPixelFormatDescriptor Request;
};

template <class Change>
TNamedRequest Requested(const char* name, Change change) {
  TPixelFormatDescriptor r = ViewerPixelFormat();
  change(r);
  return {name, r};
}

inline std::vector<TNamedRequest> RequestVariants() {
  using R = TPixelFormatDescriptor;
  return {
      Requested("viewer", [](R&) {}),
      Requested("single_buffered", [](R& r) { r.dwFlags &= ~PFD_DOUBLEBUFFER; }),
      Requested("buffering_dont_care", [](R& r) { r.dwFlags |= PFD_DOUBLEBUFFER_DONTCARE; }),
      Requested("stereo", [](R& r) { r.dwFlags |= PFD_STEREO; }),
      Requested("stereo_dont_care", [](R& r) { r.dwFlags |= PFD_STEREO_DONTCARE; }),
      Requested("depth_dont_care", [](R& r) { r.dwFlags |= PFD_DEPTH_DONTCARE; }),
      Requested("no_depth", [](R& r) { r.cDepthBits = 0; }),
      Requested("depth_16", [](R& r) { r.cDepthBits = 16; }),
      Requested("colour_16", [](R& r) { r.cColorBits = 16; }),
      Requested("colour_30", [](R& r) { r.cColorBits = 30; }),
      Requested("alpha", [](R& r) { r.cAlphaBits = 8; }),
      Requested("stencil", [](R& r) { r.cStencilBits = 8; }),
      Requested("accumulation", [](R& r) { r.cAccumBits = 64; }),
      Requested("aux_buffer", [](R& r) { r.cAuxBuffers = 1; }),
      Requested("not_for_a_window", [](R& r) { r.dwFlags &= ~PFD_DRAW_TO_WINDOW; }),
      Requested("colour_index", [](R& r) { r.iPixelType = PFD_TYPE_COLORINDEX; }),
  };
}

}  // namespace tk
