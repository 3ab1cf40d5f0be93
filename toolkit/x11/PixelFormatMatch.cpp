// SPDX-License-Identifier: MIT
#include "toolkit/x11/PixelFormatMatch.h"

#include <algorithm>
#include <array>
#include <vector>

namespace tk {

namespace {

// Finds the format closest to a request by giving each acceptable one a score of sixteen numbers,
// compared from left to right. One ChooseClosestFormat has all traits at hand and compares whole
// scores; the other fetches traits through a reader and settles one element at a time, so that it
// asks for no more than it needs. Both rest on AcceptableFormat and Score. GroupsOf tells the
// second which traits an element depends on, so it must be kept in step with Score.
int Shortfall(int wanted, int has) { return std::max(0, wanted - has); }
int Excess(int wanted, int has) { return std::max(0, has - wanted); }

// Lower is better, compared left to right.
using TScore = std::array<int, 16>;

// The traits each element of the score looks at for `r`; none when the element is 0 whatever
// the format.
unsigned GroupsOf(std::size_t element, const TPixelFormatDescriptor& r) {
  const std::uint32_t flags = r.dwFlags;
  const bool depth = !(flags & PFD_DEPTH_DONTCARE);
  // The case numbers are positions in the array Score returns. If an element moves or looks at
  // another trait there, its case must change too, or candidates are compared on traits that were
  // not asked for.
  switch (element) {
    case 0: return (flags & PFD_DOUBLEBUFFER_DONTCARE) ? 0 : tgBuffering;
    case 1: return (flags & PFD_STEREO_DONTCARE) ? 0 : tgBuffering;
    case 2: return depth && r.cDepthBits > 0 ? tgDepth : 0;
    case 3: return tgColour;
    case 4: return depth ? tgDepth : 0;
    case 5: return r.cAlphaBits > 0 ? tgAlpha : 0;
    case 6:
      // A request of 0 bits cannot fall short, so a group that is not wanted adds nothing to this
      // sum and need not be read.
      return (r.cStencilBits > 0 ? tgStencil : 0) | (r.cAccumBits > 0 ? tgAccum : 0) | (r.cAuxBuffers > 0 ? tgAux : 0);
    case 7: return tgCaveat;
    case 8: return tgSamples;
    case 9: return tgNativeDepth;
    case 10: return tgColour;
    case 11: return tgAlpha;
    case 12: return depth ? tgDepth : 0;
    case 13: return tgStencil;
    case 14: return tgAccum;
    default: return tgAux;
  }
}

TScore Score(const TFormatTraits& f, const TPixelFormatDescriptor& r) {
  const std::uint32_t flags = r.dwFlags;
  const bool wantDouble = flags & PFD_DOUBLEBUFFER;
  const bool wantStereo = flags & PFD_STEREO;
  const int colour = f.RedBits + f.GreenBits + f.BlueBits;
  const int wantAccum = r.cAccumBits;
  const int accum = f.AccumBits;
  // What the request would miss comes first, then general drawbacks, then what it gets beyond its
  // wish. For 24 depth bits, a format with 16 has a shortfall of 8 in element 4, while one with 32
  // has 0 there and an excess of 8 in element 12. If the elements before are equal, the one with
  // 32 wins, even when it is slow.
  return {
      !(flags & PFD_DOUBLEBUFFER_DONTCARE) && wantDouble != f.DoubleBuffer,
      !(flags & PFD_STEREO_DONTCARE) && wantStereo != f.Stereo,
      !(flags & PFD_DEPTH_DONTCARE) && r.cDepthBits > 0 && f.DepthBits == 0,
      Shortfall(r.cColorBits, colour),
      (flags & PFD_DEPTH_DONTCARE) ? 0 : Shortfall(r.cDepthBits, f.DepthBits),
      r.cAlphaBits > 0 && f.AlphaBits == 0,
      Shortfall(r.cStencilBits, f.StencilBits) + Shortfall(wantAccum, accum) + Shortfall(r.cAuxBuffers, f.AuxBuffers),
      f.Slow,
      f.Samples > 0,
      !f.NativeDepth,
      Excess(r.cColorBits, colour),
      Excess(r.cAlphaBits, f.AlphaBits),
      (flags & PFD_DEPTH_DONTCARE) ? 0 : Excess(r.cDepthBits, f.DepthBits),
      Excess(r.cStencilBits, f.StencilBits),
      Excess(wantAccum, accum),
      Excess(r.cAuxBuffers, f.AuxBuffers),
  };
}

}  // namespace

bool AcceptableFormat(const TFormatTraits& f, const TPixelFormatDescriptor& r) {
  // Being unable to draw to a window rules a format out only when the request asks for windows.
  if ((r.dwFlags & PFD_DRAW_TO_WINDOW) && !f.DrawToWindow) return false;
  if (r.iPixelType == PFD_TYPE_COLORINDEX) return false;  // no colour-index rendering here
  return f.Rgba;
}

int ChooseClosestFormat(std::span<const TFormatTraits> formats, const TPixelFormatDescriptor& request) {
  int best = 0;
  TScore bestScore{};
  for (std::size_t i = 0; i < formats.size(); ++i) {
    if (!AcceptableFormat(formats[i], request)) continue;
    TScore s = Score(formats[i], request);
    // The test for 0 takes the first acceptable format whatever its score, since the all-zero
    // bestScore could not be beaten. The strict comparison keeps the earlier of two equal formats.
    if (best == 0 || s < bestScore) {
      best = static_cast<int>(i) + 1;
      bestScore = s;
    }
  }
  return best;
}

// The result is one of the numbers in `candidates`, not a position as in the other overload; 0
// again means that none fits.
int ChooseClosestFormat(std::span<const int> candidates, const TPixelFormatDescriptor& request,
                        const TTraitReader& read) {
  std::vector<int> left;
  for (const int format : candidates) {
    if (AcceptableFormat(read(format, 0), request)) left.push_back(format);
  }
  // The lexicographic best, element by element: keep those that tie for the least.
  const std::size_t elements = TScore{}.size();
  // Stops as soon as one candidate is left, so the traits of later elements are then not read.
  for (std::size_t e = 0; e < elements && left.size() > 1; ++e) {
    const unsigned groups = GroupsOf(e, request);
    if (groups == 0) continue;
    std::vector<int> values;
    // Only element e of this score may be used: the others can rest on traits the reader was not
    // asked for.
    for (const int format : left) values.push_back(Score(read(format, groups), request)[e]);
    const int least = *std::min_element(values.begin(), values.end());
    std::vector<int> tied;
    for (std::size_t i = 0; i < left.size(); ++i) {
      // Values 0, 8, 0 keep the first and third candidate, in their old order, which the final
      // choice among ties relies on.
      if (values[i] == least) tied.push_back(left[i]);
    }
    left.swap(tied);
  }
  return left.empty() ? 0 : left.front();  // ties go to the first
}

}  // namespace tk
