// SPDX-License-Identifier: MIT
// Where a framed top-level's client goes: its real frame centred on the toolkit's outer
// rectangle (the client plus 4 px at the left, right and bottom and 23 px at the top).
#include <gtest/gtest.h>

#include "toolkit/x11/FrameExtents.h"

namespace {

struct PlacementCase {
  const char* Name;
  tk::TFrameExtents Frame;
  tk::TPoint Client;  // for the client bounds (444, 335) 392 x 373, the outer (440, 312) 400 x 400
};

const PlacementCase kCases[] = {
    // Exactly the toolkit's allowance: the client stays where the core put it.
    {"TheToolkitsOwnAllowance", {4, 4, 23, 4}, {444, 335}},
    // Openbox's default theme: 394 x 398 centred on the 400 x 400 outer rectangle.
    {"Openbox", {1, 1, 20, 5}, {444, 333}},
    // No frame at all: the bare client centred.
    {"NoFrame", {0, 0, 0, 0}, {444, 325}},
    // Lopsided: a wide left border pushes the client right by half its excess over the right one.
    {"WideLeftBorder", {10, 0, 0, 0}, {449, 325}},
};

class FramePlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(FramePlacement, CentresTheFrameOnTheOuterRectangle) {
  const PlacementCase& c = GetParam();
  const tk::TRect client = tk::TRect::FromBounds(444, 335, 392, 373);
  const tk::TPoint got = tk::FramedClientOrigin(client, c.Frame);
  EXPECT_EQ(got.X, c.Client.X);
  EXPECT_EQ(got.Y, c.Client.Y);
  // The frame's centre is the outer rectangle's (640, 512), to within the half pixel an odd
  // difference in size leaves.
  const int frameLeft2 = 2 * (got.X - c.Frame.Left) + client.Width() + c.Frame.Left + c.Frame.Right;
  const int frameTop2 = 2 * (got.Y - c.Frame.Top) + client.Height() + c.Frame.Top + c.Frame.Bottom;
  EXPECT_LE(std::abs(frameLeft2 - 2 * 640), 1);
  EXPECT_LE(std::abs(frameTop2 - 2 * 512), 1);
}

INSTANTIATE_TEST_SUITE_P(Frames, FramePlacement, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
