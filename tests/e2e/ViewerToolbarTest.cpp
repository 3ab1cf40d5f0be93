// SPDX-License-Identifier: MIT
// The toolbar of the real viewer under the real pointer, judged from what the screen shows and
// from the frames drawn into the display.
// GoogleTest before Xlib: X.h defines macros (None, Bool) that clash with its names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "support/x11test/DamageCounter.h"
#include "support/x11test/ImageCompare.h"
#include "support/x11test/PointerInput.h"
#include "tests/e2e/ViewerTest.h"

namespace e2e {
namespace {

class ViewerToolbarTest : public ViewerTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Start(RELIEF3D));
    if (IsSkipped()) return;
    FFrames = std::make_unique<x11test::DamageCounter>(FDisplay, FViewer->DrawingWindow());
  }
  void TearDown() override {
    if (FViewer && FViewer->MainWindow() != None) {
      EXPECT_EQ(FViewer->Close(), 0);
    }
  }

  void Click(int times = 1, unsigned button = 1) {
    for (int i = 0; i < times; ++i) {
      x11test::PressButton(FDisplay, button);
      x11test::ReleaseButton(FDisplay, button);
    }
  }

  std::unique_ptr<x11test::DamageCounter> FFrames;  // frames drawn into the display
};

TEST_F(ViewerToolbarTest, EachButtonLightsAloneUnderThePointerAndHoveringDrawsNothing) {
  for (const std::string& button : Pictures().Buttons()) {
    SCOPED_TRACE(button);
    ASSERT_NO_FATAL_FAILURE(HoverButton(button));
  }
  ASSERT_NO_FATAL_FAILURE(LeaveButtons());
  EXPECT_EQ(FFrames->Count(), 0);
  EXPECT_TRUE(DrawingMatches(FViewer->Capture(), FStart, "after-hovering"));
}

struct Neighbours {
  const char* From;
  const char* To;
};

TEST_F(ViewerToolbarTest, MovingOntoANeighbourNeverShowsTwoButtonsLit) {
  const Neighbours pairs[] = {
      {"Image3Left", "Image3CenterTop"},      {"Image3CenterTop", "Image3CenterBottom"},
      {"Image3CenterBottom", "Image3Right"},  {"Image1Left", "Image1CenterTop"},
      {"Image1CenterBottom", "Image1Bottom"}, {"Image2Center", "Image3Left"},
  };
  for (const Neighbours& pair : pairs) {
    const std::string from = pair.From, to = pair.To;
    SCOPED_TRACE(from + " to " + to);
    ASSERT_NO_FATAL_FAILURE(HoverButton(from));
    // In one-pixel steps, as a hand moves: the pointer first leaves the lit button, which holds
    // the capture, and only the move after that can light the neighbour.
    const tk::TPoint a = Pictures().Centre(from, FClient.Width), b = Pictures().Centre(to, FClient.Width);
    const int steps = std::max(std::abs(b.X - a.X), std::abs(b.Y - a.Y));
    bool reached = false;
    for (int i = 1; i <= steps; ++i) {
      FViewer->MovePointer({a.X + (b.X - a.X) * i / steps, a.Y + (b.Y - a.Y) * i / steps});
      const tk::TBitmap shot = FViewer->Capture();
      const auto lit = Pictures().LitButton(shot);
      ASSERT_TRUE(lit && (*lit == from || *lit == to || lit->empty()))
          << "step " << i << ": " << Pictures().Shows(shot, to, "step").message();
      if (*lit == to) reached = true;
      ASSERT_FALSE(reached && *lit == from) << "step " << i << ": " << from << " lit again";
    }
    bool lit = false;
    const tk::TBitmap shot = WaitForPicture([&](const auto& s) { return Pictures().LitButton(s) == to; }, lit, 5s);
    EXPECT_TRUE(lit) << to << " did not light: " << Pictures().Shows(shot, to, "reached").message();
  }
}

TEST_F(ViewerToolbarTest, HoldingPlusMakesTheMapLargerAndReleasingStopsIt) {
  const tk::TRect before = harness::MapBounds(FStart, Drawing());
  ASSERT_NO_FATAL_FAILURE(Hold("Image3CenterTop", 300ms));
  const tk::TBitmap released = FViewer->Capture();
  const tk::TRect after = harness::MapBounds(released, Drawing());
  EXPECT_GT(after.Height(), before.Height());
  EXPECT_EQ(after.Union(before), after) << "the map grows about the middle of the display";
  if (HasFailure()) x11test::SaveFailureImages("zoomed", released, &FStart);

  FFrames->Reset();
  QuietPeriod();
  EXPECT_EQ(FFrames->Count(), 0) << "frames drawn after the release";
  EXPECT_TRUE(DrawingMatches(FViewer->Capture(), released, "after-release"));
}

TEST_F(ViewerToolbarTest, DraggingOffAHeldButtonStopsTheRepeatsAndComingBackDoesNotResumeThem) {
  const std::string anticlockwise = "Image1CenterTop";
  ASSERT_NO_FATAL_FAILURE(HoverButton(anticlockwise));
  x11test::PressButton(FDisplay);
  bool turning = false;
  WaitForPicture([&](const auto& s) { return !SameDrawing(s, FStart); }, turning);
  ASSERT_TRUE(turning) << "holding the anticlockwise button turned nothing";

  // Off the button, still held. Each tick un-lights a held button as well, so an unlit picture
  // alone does not tell that the viewer has seen the pointer leave: the repeats stopping does.
  ASSERT_NO_FATAL_FAILURE(LeaveButtons());
  bool stopped = false;
  for (int round = 0; round < 20 && !stopped; ++round) {
    FFrames->Reset();
    QuietPeriod();
    stopped = FFrames->Count() == 0;
  }
  ASSERT_TRUE(stopped) << "the repeats went on after the pointer left the held button";
  ASSERT_NO_FATAL_FAILURE(Sync());  // about the toolbar, the button still held
  const tk::TBitmap off = FViewer->Capture();
  FFrames->Reset();
  QuietPeriod();
  EXPECT_EQ(FFrames->Count(), 0) << "frames drawn after dragging off";

  // Back onto it, still held: it lights, and that is all.
  FViewer->MovePointer(Pictures().Centre(anticlockwise, FClient.Width));
  bool lit = false;
  const tk::TBitmap back =
      WaitForPicture([&](const auto& s) { return Pictures().LitButton(s) == anticlockwise; }, lit, 5s);
  EXPECT_TRUE(lit) << Pictures().Shows(back, anticlockwise, "back").message();
  QuietPeriod();
  x11test::ReleaseButton(FDisplay);
  ASSERT_NO_FATAL_FAILURE(Sync());
  EXPECT_EQ(FFrames->Count(), 0) << "frames drawn after coming back or on the release";
  EXPECT_TRUE(DrawingMatches(FViewer->Capture(), off, "after-coming-back"));
}

TEST_F(ViewerToolbarTest, ResetBringsBackTheFirstFrameAndADoubleClickActsOnce) {
  // Turns and zooms, then resets with `clicks` quick clicks; the frames the reset drew.
  auto ResetAfterMoving = [&](int clicks) {
    Hold("Image1CenterTop");
    Hold("Image3CenterBottom");
    FFrames->Reset();
    HoverButton("Image2Center");
    Click(clicks);
    bool back = false;
    const tk::TBitmap shot = WaitForPicture([&](const auto& s) { return SameDrawing(s, FStart); }, back);
    EXPECT_TRUE(back) << DrawingMatches(shot, FStart, "reset-" + std::to_string(clicks)).message();
    Sync();
    return FFrames->Count();
  };
  const int once = ResetAfterMoving(1);
  ASSERT_FALSE(HasFatalFailure());
  const int doubleClick = ResetAfterMoving(2);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_GE(once, 1);
  EXPECT_EQ(doubleClick, once) << "a double-click drew another number of frames than a click";
}

TEST_F(ViewerToolbarTest, ResetLitAgainAndDoubleClickedGoesOutAndLetsItsNeighbourLightAlone) {
  const std::string reset = "Image2Center", neighbour = "Image3Left";
  ASSERT_NO_FATAL_FAILURE(HoverButton(reset));
  const tk::TPoint a = Pictures().Centre(reset, FClient.Width);
  // A click, a move of one pixel that lights the button again, and a second click quick enough
  // to be the second of a double-click: that one ends the capture without a click.
  Click();
  FViewer->MovePointer({a.X + 1, a.Y});
  Click();
  bool out = false;
  tk::TBitmap shot = WaitForPicture([&](const auto& s) { return Pictures().LitButton(s) == ""; }, out, 5s);
  ASSERT_TRUE(out) << "reset stayed lit: " << Pictures().Shows(shot, "", "double-clicked").message();

  // One-pixel steps onto the neighbour: reset lights while the pointer is still on it, but two
  // never show lit, and once the neighbour has lit, reset never again.
  const tk::TPoint b = Pictures().Centre(neighbour, FClient.Width);
  const int steps = std::max(std::abs(b.X - a.X - 1), std::abs(b.Y - a.Y));
  bool reached = false;
  for (int i = 1; i <= steps; ++i) {
    FViewer->MovePointer({a.X + 1 + (b.X - a.X - 1) * i / steps, a.Y + (b.Y - a.Y) * i / steps});
    shot = FViewer->Capture();
    const auto lit = Pictures().LitButton(shot);
    ASSERT_TRUE(lit && (lit->empty() || *lit == reset || *lit == neighbour))
        << "step " << i << ": " << Pictures().Shows(shot, neighbour, "step").message();
    if (*lit == neighbour) reached = true;
    ASSERT_FALSE(reached && *lit == reset) << "step " << i << ": reset lit again";
  }
  bool lit = false;
  shot = WaitForPicture([&](const auto& s) { return Pictures().LitButton(s) == neighbour; }, lit, 5s);
  EXPECT_TRUE(lit) << neighbour << " did not light alone: " << Pictures().Shows(shot, neighbour, "reached").message();
}

TEST_F(ViewerToolbarTest, NothingChangesWhileThePointerIsOffTheButtons) {
  const int w = FClient.Width, h = FClient.Height;
  const tk::TPoint spots[] = {
      Pictures().Centre("ImageLogo", w),
      Pictures().Centre("Image1TopLeft", w),
      Pictures().Centre("Image1BottomRight", w),
      Pictures().Centre("Image3RightBottom", w),
      {105, 44} /* background between the logo and the pads */,
      {w / 2, h / 2} /* the map */,
      {3, h - 3} /* the display's corner */,
  };
  for (const tk::TPoint& spot : spots) {
    SCOPED_TRACE("at " + std::to_string(spot.X) + "," + std::to_string(spot.Y));
    FViewer->MovePointer(spot);
    Click();
    Click(2);
    Click(1, 2);
    Click(1, 3);
    // Held long enough for a repeat timer to act several times, and moved while held.
    x11test::PressButton(FDisplay);
    FViewer->MovePointer({spot.X + 2, spot.Y + 2});
    QuietPeriod();
    const tk::TBitmap held = FViewer->Capture();
    x11test::ReleaseButton(FDisplay);
    EXPECT_TRUE(Pictures().Shows(held, "", "held"));
    EXPECT_TRUE(DrawingMatches(held, FStart, "held"));
  }
  ASSERT_NO_FATAL_FAILURE(Sync());
  QuietPeriod();
  EXPECT_EQ(FFrames->Count(), 0);
  const tk::TBitmap shot = FViewer->Capture();
  EXPECT_TRUE(DrawingMatches(shot, FStart, "off-buttons"));
  EXPECT_TRUE(Pictures().Shows(shot, "", "off-buttons"));
}

}  // namespace
}  // namespace e2e
