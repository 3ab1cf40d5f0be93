// SPDX-License-Identifier: MIT
#include "toolkit/x11/PixelFormatMatch.h"

#include <algorithm>
#include <array>

namespace tk {

namespace {

constexpr std::uint32_t kStereo = 0x02;
constexpr std::uint32_t kDepthDontCare = 0x20000000;
constexpr std::uint32_t kDoubleBufferDontCare = 0x40000000;
constexpr std::uint32_t kStereoDontCare = 0x80000000;
constexpr std::uint8_t kTypeColorIndex = 1;

int Shortfall(int wanted, int has) { return std::max(0, wanted - has); }
int Excess(int wanted, int has) { return std::max(0, has - wanted); }

// Lower is better, compared left to right.
using TScore = std::array<int, 16>;

TScore Score(const TFormatTraits& f, const TPixelFormatDescriptor& r) {
  const std::uint32_t flags = r.dwFlags;
  const bool wantDouble = flags & PFD_DOUBLEBUFFER;
  const bool wantStereo = flags & kStereo;
  const int colour = f.RedBits + f.GreenBits + f.BlueBits;
  const int wantAccum = r.cAccumBits;
  const int accum = f.AccumBits;
  return {
      !(flags & kDoubleBufferDontCare) && wantDouble != f.DoubleBuffer,
      !(flags & kStereoDontCare) && wantStereo != f.Stereo,
      !(flags & kDepthDontCare) && r.cDepthBits > 0 && f.DepthBits == 0,
      Shortfall(r.cColorBits, colour),
      (flags & kDepthDontCare) ? 0 : Shortfall(r.cDepthBits, f.DepthBits),
      r.cAlphaBits > 0 && f.AlphaBits == 0,
      Shortfall(r.cStencilBits, f.StencilBits) + Shortfall(wantAccum, accum) + Shortfall(r.cAuxBuffers, f.AuxBuffers),
      f.Slow,
      f.Samples > 0,
      !f.NativeDepth,
      Excess(r.cColorBits, colour),
      Excess(r.cAlphaBits, f.AlphaBits),
      (flags & kDepthDontCare) ? 0 : Excess(r.cDepthBits, f.DepthBits),
      Excess(r.cStencilBits, f.StencilBits),
      Excess(wantAccum, accum),
      Excess(r.cAuxBuffers, f.AuxBuffers),
  };
}

}  // namespace

bool AcceptableFormat(const TFormatTraits& f, const TPixelFormatDescriptor& r) {
  if ((r.dwFlags & PFD_DRAW_TO_WINDOW) && !f.DrawToWindow) return false;
  if (r.iPixelType == kTypeColorIndex) return false;  // no colour-index rendering here
  return f.Rgba;
}

int ChooseClosestFormat(std::span<const TFormatTraits> formats, const TPixelFormatDescriptor& request) {
  int best = 0;
  TScore bestScore{};
  for (std::size_t i = 0; i < formats.size(); ++i) {
    if (!AcceptableFormat(formats[i], request)) continue;
    TScore s = Score(formats[i], request);
    if (best == 0 || s < bestScore) {
      best = static_cast<int>(i) + 1;
      bestScore = s;
    }
  }
  return best;
}

}  // namespace tk
