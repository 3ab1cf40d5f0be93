// SPDX-License-Identifier: MIT
// Picking the available pixel format closest to a 40-byte request, apart from how the formats
// were found (GLX here), so the choice can be tested against tables of formats.
#pragma once

#include <span>

#include "toolkit/GLContext.h"

namespace tk {

// What one available format offers.
struct TFormatTraits {
  bool DrawToWindow = false;
  bool Rgba = false;
  bool DoubleBuffer = false;
  bool Stereo = false;
  bool Slow = false;         // a caveat: slow or non-conformant
  bool NativeDepth = false;  // its visual has the screen's default depth (no ARGB visual)
  int RedBits = 0, GreenBits = 0, BlueBits = 0, AlphaBits = 0;
  int DepthBits = 0, StencilBits = 0, AccumBits = 0, AuxBuffers = 0;
  int Samples = 0;
};

// The 1-based index of the closest format, or 0 when none meets the hard requirements (draws
// to a window when asked, the requested pixel type). Everything else is a preference, in this
// order: buffering and stereo as asked, a depth buffer when one is asked, no shortfall in
// colour, depth, alpha, stencil, accumulation or auxiliary buffers, no caveat, no
// multisampling, the screen's own depth, then the least excess. Ties go to the first.
int ChooseClosestFormat(std::span<const TFormatTraits> formats, const TPixelFormatDescriptor& request);

// The hard requirements alone: RGBA, and drawing to a window when asked. Only DrawToWindow and
// Rgba are looked at, so a caller may fill in the rest just for the formats that pass.
bool AcceptableFormat(const TFormatTraits& format, const TPixelFormatDescriptor& request);

}  // namespace tk
