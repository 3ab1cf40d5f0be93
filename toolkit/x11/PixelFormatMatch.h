// SPDX-License-Identifier: MIT
// Picking the available pixel format closest to a 40-byte request, apart from how the formats
// were found (GLX here), so the choice can be tested against tables of formats.
#pragma once

#include <functional>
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

// The traits that are read together, for a chooser that reads them only as far as it must:
// bits of a group mask.
inline constexpr unsigned tgBuffering = 0x01;  // DoubleBuffer, Stereo
inline constexpr unsigned tgColour = 0x02;     // RedBits, GreenBits, BlueBits
inline constexpr unsigned tgAlpha = 0x04;
inline constexpr unsigned tgDepth = 0x08;
inline constexpr unsigned tgStencil = 0x10;
inline constexpr unsigned tgAccum = 0x20;
inline constexpr unsigned tgAux = 0x40;
inline constexpr unsigned tgCaveat = 0x80;  // Slow
inline constexpr unsigned tgSamples = 0x100;
inline constexpr unsigned tgNativeDepth = 0x200;
inline constexpr unsigned tgAll = 0x3FF;

// Gives the traits of a 1-based format with at least `groups` (a group mask) filled in
// besides the hard requirements (DrawToWindow, Rgba), which are always.
using TTraitReader = std::function<const TFormatTraits&(int format, unsigned groups)>;

// ChooseClosestFormat's choice among `candidates` (1-based, ascending; every format that meets
// the hard requirements must be among them, others may be too), asking `read` for each trait
// only while the candidate still ties for the best: preference by preference, those that fall
// behind drop out. Reading a trait may be dear (a GLX query), comparing them is not.
int ChooseClosestFormat(std::span<const int> candidates, const TPixelFormatDescriptor& request,
                        const TTraitReader& read);

}  // namespace tk
