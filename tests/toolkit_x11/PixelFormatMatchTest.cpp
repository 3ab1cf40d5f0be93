// SPDX-License-Identifier: MIT
#include "toolkit/x11/PixelFormatMatch.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

#include "app/PixelFormatRequest.h"
#include "tests/toolkit_x11/CaseName.h"
#include "tests/toolkit_x11/PixelFormatRequests.h"

namespace tk {
namespace {

// A plain window format: RGB 8-8-8 on the screen's depth, the given buffering and depth bits.
TFormatTraits Format(bool doubleBuffer, int depthBits) {
  TFormatTraits f;
  f.DrawToWindow = f.Rgba = f.NativeDepth = true;
  f.DoubleBuffer = doubleBuffer;
  f.RedBits = f.GreenBits = f.BlueBits = 8;
  f.DepthBits = depthBits;
  return f;
}

template <class Change>
TFormatTraits With(TFormatTraits f, Change change) {
  change(f);
  return f;
}

struct TCase {
  const char* Name;
  std::vector<TFormatTraits> Formats;
  int Expected;  // 1-based, 0 for none
};

class PixelFormatMatchTest : public ::testing::TestWithParam<TCase> {};

TEST_P(PixelFormatMatchTest, ChoosesTheClosestFormat) {
  const TCase& c = GetParam();
  EXPECT_EQ(ChooseClosestFormat(c.Formats, ViewerPixelFormat()), c.Expected) << c.Name;
}

const TCase kCases[] = {
    {"nothing offered", {}, 0},
    {"32 depth bits when offered", {Format(true, 16), Format(true, 24), Format(true, 32)}, 3},
    {"else the deepest below", {Format(true, 16), Format(true, 24)}, 2},
    {"any depth buffer beats none", {Format(true, 0), Format(true, 16)}, 2},
    {"more than asked is fine", {Format(true, 0), Format(true, 48)}, 2},
    {"double buffering outranks depth", {Format(false, 32), Format(true, 16)}, 2},
    {"single-buffered when nothing else", {Format(false, 24)}, 1},
    {"only window formats", {With(Format(true, 32), [](auto& f) { f.DrawToWindow = false; })}, 0},
    {"only RGBA formats", {With(Format(true, 32), [](auto& f) { f.Rgba = false; })}, 0},
    {"full colour before extra depth",
     {With(Format(true, 32), [](auto& f) { f.RedBits = f.BlueBits = 5, f.GreenBits = 6; }), Format(true, 24)},
     2},
    {"no alpha when none is asked", {With(Format(true, 32), [](auto& f) { f.AlphaBits = 8; }), Format(true, 32)}, 2},
    {"no stencil when none is asked",
     {With(Format(true, 32), [](auto& f) { f.StencilBits = 8; }), Format(true, 32)},
     2},
    {"no caveat", {With(Format(true, 32), [](auto& f) { f.Slow = true; }), Format(true, 32)}, 2},
    {"no multisampling", {With(Format(true, 32), [](auto& f) { f.Samples = 4; }), Format(true, 32)}, 2},
    {"the screen's own depth", {With(Format(true, 32), [](auto& f) { f.NativeDepth = false; }), Format(true, 32)}, 2},
    {"8 bits a channel before 10",
     {With(Format(true, 32), [](auto& f) { f.RedBits = f.GreenBits = f.BlueBits = 10; }), Format(true, 32)},
     2},
    {"the first of equals", {Format(true, 32), Format(true, 32)}, 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, PixelFormatMatchTest, ::testing::ValuesIn(kCases), TCaseName());

// Gives a format's traits only in the groups asked for so far; the rest lie (wrong buffering,
// absurd bit counts), so that a choice which looks at a trait it did not ask for goes wrong.
class PartialTraits {
 public:
  explicit PartialTraits(const std::vector<TFormatTraits>& formats) : FFormats(formats) {}

  const TFormatTraits& Read(int format, unsigned groups) {
    unsigned& asked = FAsked[format];
    asked |= groups;
    const TFormatTraits& f = FFormats.at(static_cast<std::size_t>(format) - 1);
    TFormatTraits& t = FGiven[format];
    t = f;  // the hard traits always
    const auto keep = [&](unsigned group, auto& field, auto lie) { field = (asked & group) ? field : lie; };
    const bool wrongBuffer = !f.DoubleBuffer, wrongStereo = !f.Stereo;
    keep(tgBuffering, t.DoubleBuffer, wrongBuffer);
    keep(tgBuffering, t.Stereo, wrongStereo);
    keep(tgColour, t.RedBits, 1);
    keep(tgColour, t.GreenBits, 99);
    keep(tgColour, t.BlueBits, 1);
    keep(tgAlpha, t.AlphaBits, 99);
    keep(tgDepth, t.DepthBits, f.DepthBits == 0 ? 99 : 0);
    keep(tgStencil, t.StencilBits, 99);
    keep(tgAccum, t.AccumBits, 99);
    keep(tgAux, t.AuxBuffers, 99);
    keep(tgCaveat, t.Slow, !f.Slow);
    keep(tgSamples, t.Samples, f.Samples == 0 ? 8 : 0);
    keep(tgNativeDepth, t.NativeDepth, !f.NativeDepth);
    return t;
  }

 private:
  const std::vector<TFormatTraits>& FFormats;
  std::map<int, unsigned> FAsked;
  std::map<int, TFormatTraits> FGiven;
};

// Reading traits group by group, while the candidates still tie, must choose what the full
// ranking chooses, for every request.
void ExpectStagedChoiceAgrees(const std::vector<TFormatTraits>& formats, const char* name) {
  std::vector<int> all;
  for (std::size_t i = 1; i <= formats.size(); ++i) all.push_back(static_cast<int>(i));
  for (const TNamedRequest& r : RequestVariants()) {
    PartialTraits traits(formats);
    const int staged = ChooseClosestFormat(all, r.Request, [&](int format, unsigned groups) -> const TFormatTraits& {
      return traits.Read(format, groups);
    });
    EXPECT_EQ(staged, ChooseClosestFormat(formats, r.Request)) << name << ", " << r.Name;
  }
}

TEST_P(PixelFormatMatchTest, ReadingOnlyWhatDecidesChoosesTheSame) {
  ExpectStagedChoiceAgrees(GetParam().Formats, GetParam().Name);
}

// Every mix of the traits a screen varies, in an order where the best is nowhere in particular.
TEST(PixelFormatMatchStagedTest, ReadingOnlyWhatDecidesChoosesTheSameAmongEveryMix) {
  std::vector<TFormatTraits> formats;
  for (int mix = 0; mix < 3 * 2 * 4 * 2 * 2 * 2 * 2 * 2 * 2 * 2; ++mix) {
    int m = mix;
    const auto pick = [&m](int n) {
      const int v = m % n;
      m /= n;
      return v;
    };
    TFormatTraits f = Format(pick(2) == 0, std::array{0, 16, 24, 32}[pick(4)]);
    const int colour = pick(3);
    f.RedBits = f.BlueBits = std::array{5, 8, 10}[colour];
    f.GreenBits = std::array{6, 8, 10}[colour];
    f.Stereo = pick(2) == 1;
    f.AlphaBits = pick(2) * 8;
    f.StencilBits = pick(2) * 8;
    f.AccumBits = pick(2) * 64;
    f.Slow = pick(2) == 1;
    f.Samples = pick(2) * 4;
    f.NativeDepth = pick(2) == 0;
    formats.push_back(f);
  }
  // A fixed shuffle: the multiplier is prime to the count.
  std::vector<TFormatTraits> shuffled;
  for (std::size_t i = 0; i < formats.size(); ++i) shuffled.push_back(formats[(i * 389) % formats.size()]);
  ExpectStagedChoiceAgrees(shuffled, "every mix");
}

TEST(PixelFormatMatchRequestTest, HonoursTheRequestFlags) {
  const std::vector<TFormatTraits> formats = {Format(false, 32), Format(true, 24)};
  EXPECT_EQ(ChooseClosestFormat(formats, ViewerPixelFormat()), 2);

  TPixelFormatDescriptor single = ViewerPixelFormat();
  single.dwFlags &= ~PFD_DOUBLEBUFFER;
  EXPECT_EQ(ChooseClosestFormat(std::vector{Format(true, 32), Format(false, 32)}, single), 2);

  TPixelFormatDescriptor dontCare = ViewerPixelFormat();
  dontCare.dwFlags |= 0x40000000;  // PFD_DOUBLEBUFFER_DONTCARE: depth decides
  EXPECT_EQ(ChooseClosestFormat(formats, dontCare), 1);

  TPixelFormatDescriptor colourIndex = ViewerPixelFormat();
  colourIndex.iPixelType = 1;  // PFD_TYPE_COLORINDEX
  EXPECT_EQ(ChooseClosestFormat(formats, colourIndex), 0);
}

}  // namespace
}  // namespace tk
