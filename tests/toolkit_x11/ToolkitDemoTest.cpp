// SPDX-License-Identifier: MIT
// GoogleTest before Xlib: X.h defines macros (None, Bool) that clash with its names.
#include <gtest/gtest.h>

#include <string>

#include "support/x11test/ChildProcess.h"
#include "support/x11test/ImageCompare.h"
#include "support/x11test/PointerInput.h"
#include "support/x11test/Screenshot.h"
#include "support/x11test/TestDisplay.h"
#include "support/x11test/WindowMessages.h"
#include "support/x11test/WindowQueries.h"
#include "toolkit/Form.h"

namespace tk {
namespace {

using namespace std::chrono_literals;

constexpr const char* kCaption =
    "\xD0\x9F\xD1\x80\xD0\xBE\xD0\xB1\xD0\xB0: \xD0\xBA\xD0\xB0\xD1\x80\xD1\x82\xD0\xB8\xD0\xBD\xD0\xBA\xD0\xB8 "
    "\xD0\xB8 GL";
constexpr TColor kBack = 0xE03030, kFront = 0x30C040, kGLClear = 0x3399CC;

// The demo's layout, in its client area: a 100-row panel with the pictures, the GL panel below.
const TRect kBackOnly = TRect::FromBounds(22, 22, 50, 15);
const TRect kOverlap = TRect::FromBounds(82, 42, 36, 36);
const TRect kFrontOnly = TRect::FromBounds(122, 42, 56, 46);
const TRect kPanelFace = TRect::FromBounds(200, 5, 110, 90);
const TRect kGLArea = TRect::FromBounds(0, 100, 320, 140);

TEST(ToolkitDemoTest, AFormWithPicturesAndAGLPanelWorksUnderTheRealPointer) {
  x11test::TestDisplay display;
  x11test::MovePointer(display, 0, 0);
  x11test::ChildProcess demo(TOOLKIT_DEMO);
  const Window window = x11test::FindWindowByName(display, kCaption);
  ASSERT_NE(window, None) << "no window titled with the caption";
  EXPECT_EQ(x11test::WindowName(display, window), kCaption);
  ASSERT_TRUE(x11test::WaitForViewable(display, window));

  // Centred on the screen by its outer size, the client area inside the frame allowance.
  const auto g = x11test::QueryGeometry(display, window);
  ASSERT_TRUE(g);
  EXPECT_EQ((TSize{g->Width, g->Height}), (TSize{320, 240}));
  EXPECT_EQ(g->X, (display.ScreenWidth() - 320 - kFrameWidth) / 2 + kFrameWidth / 2);
  EXPECT_EQ(g->Y, (display.ScreenHeight() - 240 - kFrameHeight) / 2 + kFrameHeight - kFrameWidth / 2);

  // The pictures stack in creation order; the GL panel shows its clear colour.
  tk::TBitmap shot;
  x11test::WaitUntil(
      [&] {
        shot = x11test::CaptureWindow(display, window);
        return x11test::CompareRegionToColour(shot, kGLArea, kGLClear, 2).Mismatches == 0 &&
               x11test::CompareRegionToColour(shot, kOverlap, kFront, 0).Mismatches == 0;
      },
      5s);
  EXPECT_TRUE(x11test::RegionHasColour(shot, kBackOnly, kBack, 0, "back-picture"));
  EXPECT_TRUE(x11test::RegionHasColour(shot, kOverlap, kFront, 0, "front-over-back"));
  EXPECT_TRUE(x11test::RegionHasColour(shot, kFrontOnly, kFront, 0, "front-picture"));
  EXPECT_TRUE(x11test::RegionHasColour(shot, kPanelFace, clBtnFace, 0, "panel"));
  EXPECT_TRUE(x11test::RegionHasColour(shot, kGLArea, kGLClear, 2, "gl-panel"));

  // A click where the pictures overlap reaches the upper one, in its coordinates. The click
  // comes before the release's own event, as in the toolkit the viewer was written for.
  x11test::ClickAt(display, window, 100, 60);
  EXPECT_TRUE(demo.WaitForOutput("down Front 20 20\nclick Front\nup Front 20 20\n", 5s)) << demo.Output();
  x11test::ClickAt(display, window, 40, 30);
  EXPECT_TRUE(demo.WaitForOutput("down Back 20 10\nclick Back\nup Back 20 10\n", 5s)) << demo.Output();

  // Pressed, the picture keeps the pointer wherever it goes; released outside, no click.
  x11test::MovePointerTo(display, window, 100, 60);
  x11test::PressButton(display);
  x11test::MovePointer(display, 5, 5);
  x11test::ReleaseButton(display);
  const std::string drag = "drag Front " + std::to_string(5 - g->X - 80) + " " + std::to_string(5 - g->Y - 40) + "\n";
  const std::string up = "up Front " + std::to_string(5 - g->X - 80) + " " + std::to_string(5 - g->Y - 40) + "\n";
  EXPECT_TRUE(demo.WaitForOutput("down Front 20 20\n" + drag + up, 5s)) << demo.Output() << "(no click between)";

  x11test::SendCloseRequest(display, window);
  EXPECT_EQ(demo.WaitForExit(5s), 0);
  EXPECT_TRUE(demo.Output().ends_with("run ended\n")) << demo.Output();
}

}  // namespace
}  // namespace tk
