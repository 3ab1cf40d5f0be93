// SPDX-License-Identifier: MIT
#include "toolkit/x11/PixelFormatMatch.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/PixelFormatRequest.h"
#include "tests/toolkit_x11/CaseName.h"

namespace tk {
namespace {

// A plain window format: RGB 8-8-8 on the screen's depth, the given buffering and depth bits.
TFormatTraits Format(bool doubleBuffer, int depthBits) {
  // Traits not set here keep their defaults, and the table relies on those meaning no alpha, no
  // stencil, no multisampling and not slow.
  TFormatTraits f;
  f.DrawToWindow = f.Rgba = f.NativeDepth = true;
  f.DoubleBuffer = doubleBuffer;
  f.RedBits = f.GreenBits = f.BlueBits = 8;
  f.DepthBits = depthBits;
  return f;
}

// Takes the format by value and returns the changed copy, so a table entry can state just the
// traits in which it departs from a plain format.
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

// Every case is ranked against the viewer's own request, so a change to ViewerPixelFormat can
// change the expected answers.
TEST_P(PixelFormatMatchTest, ChoosesTheClosestFormat) {
  const TCase& c = GetParam();
  EXPECT_EQ(ChooseClosestFormat(c.Formats, ViewerPixelFormat()), c.Expected) << c.Name;
}

// Where 2 is expected of a pair, the worse format comes first. A tie goes to the first, so a
// ranking that ignored the trait in question would answer 1 and fail.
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

TEST(PixelFormatMatchRequestTest, HonoursTheRequestFlags) {
  // The single-buffered format is the deeper one, so buffering and depth pull in opposite
  // directions. This list is used for three requests and gives 2, 1 and 0, which shows the request
  // alone changing the answer.
  const std::vector<TFormatTraits> formats = {Format(false, 32), Format(true, 24)};
  EXPECT_EQ(ChooseClosestFormat(formats, ViewerPixelFormat()), 2);

  TPixelFormatDescriptor single = ViewerPixelFormat();
  // Without the flag a single-buffered format is preferred. Both formats have 32 depth bits, so
  // only buffering decides, and the match stands second to rule out a tie.
  single.dwFlags &= ~PFD_DOUBLEBUFFER;
  EXPECT_EQ(ChooseClosestFormat(std::vector{Format(true, 32), Format(false, 32)}, single), 2);

  TPixelFormatDescriptor dontCare = ViewerPixelFormat();
  dontCare.dwFlags |= 0x40000000;  // PFD_DOUBLEBUFFER_DONTCARE: depth decides
  // With buffering out of the ranking, 32 depth bits beat 24 and the first format wins.
  EXPECT_EQ(ChooseClosestFormat(formats, dontCare), 1);

  TPixelFormatDescriptor colourIndex = ViewerPixelFormat();
  colourIndex.iPixelType = 1;  // PFD_TYPE_COLORINDEX
  // Both formats are RGBA, and the pixel type is a requirement and not a preference, so the result
  // is none instead of the nearest.
  EXPECT_EQ(ChooseClosestFormat(formats, colourIndex), 0);
}

}  // namespace
}  // namespace tk
