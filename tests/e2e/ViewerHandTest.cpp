// SPDX-License-Identifier: MIT
// The real viewer under the real pointer and keyboard, beside its toolbar: dragging the map,
// the wheel, the keys, and the pad buttons' tips, judged from what the screen shows.
// GoogleTest before Xlib: X.h defines macros (None, Bool) that clash with its names.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <chrono>
#include <thread>

#include "support/x11test/DamageCounter.h"
#include "support/x11test/ImageCompare.h"
#include "support/x11test/KeyInput.h"
#include "support/x11test/MapRecorder.h"
#include "support/x11test/PointerInput.h"
#include "support/x11test/WindowQueries.h"
#include "tests/e2e/ViewerTest.h"

namespace e2e {
namespace {

// "Приближи (+)": the tip of the plus button, as its window carries it in _NET_WM_NAME.
constexpr const char* kPlusTip = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB1\xD0\xBB\xD0\xB8\xD0\xB6\xD0\xB8 (+)";
constexpr auto kTipPause = 600ms;

class ViewerHandTest : public ViewerTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Start(RELIEF3D));
    FFrames = std::make_unique<x11test::DamageCounter>(FDisplay, FViewer->DrawingWindow());
    x11test::FocusWindow(FDisplay, FViewer->MainWindow());  // as a window manager would
  }
  void TearDown() override {
    if (FViewer && !FExited) {
      EXPECT_EQ(FViewer->Close(), 0);
    }
  }

  tk::TPoint MapPoint(int dx, int dy) const {
    const tk::TRect d = Drawing();
    return {d.Left + d.Width() / 2 + dx, d.Top + d.Height() / 2 + dy};
  }
  // Waits until the drawing differs from `from`, or equals `to`.
  bool WaitForChange(const tk::TBitmap& from) {
    bool met = false;
    WaitForPicture([&](const auto& s) { return !SameDrawing(s, from); }, met);
    return met;
  }
  bool WaitForDrawing(const tk::TBitmap& expected, tk::TBitmap& shot) {
    bool met = false;
    shot = WaitForPicture([&](const auto& s) { return SameDrawing(s, expected); }, met);
    return met;
  }
  // Until no frame has come for a while: the viewer has drawn all it will.
  void WaitForQuiet() {
    int last = -1;
    while (FFrames->Count() != last) {
      last = FFrames->Count();
      QuietPeriod();
    }
  }
  void ResetToStart() {
    x11test::TapKey(FDisplay, XK_Home);
    tk::TBitmap shot;
    ASSERT_TRUE(WaitForDrawing(FStart, shot)) << DrawingMatches(shot, FStart, "reset").message();
  }

  std::unique_ptr<x11test::DamageCounter> FFrames;
  bool FExited = false;
};

TEST_F(ViewerHandTest, ALeftDragAcrossTheMapTurnsItAndTheResetButtonBringsBackTheFirstPictureExactly) {
  FViewer->MovePointer(MapPoint(-80, 0));
  x11test::PressButton(FDisplay);
  for (int x = -80; x <= 80; x += 4) FViewer->MovePointer(MapPoint(x, x / 4));
  x11test::ReleaseButton(FDisplay);
  ASSERT_TRUE(WaitForChange(FStart)) << "the drag turned nothing";
  WaitForQuiet();
  const tk::TBitmap turned = FViewer->Capture();
  EXPECT_FALSE(SameDrawing(turned, FStart));

  ASSERT_NO_FATAL_FAILURE(HoverButton("Image2Center"));
  x11test::PressButton(FDisplay);
  x11test::ReleaseButton(FDisplay);
  tk::TBitmap shot;
  EXPECT_TRUE(WaitForDrawing(FStart, shot)) << DrawingMatches(shot, FStart, "reset-after-drag").message();
  if (HasFailure()) x11test::SaveFailureImages("turned", turned, &FStart);
}

TEST_F(ViewerHandTest, ADragGoesOnOutsideTheWindowUntilTheReleaseThere) {
  FViewer->MovePointer(MapPoint(0, 0));
  x11test::PressButton(FDisplay);
  FViewer->MovePointer({FClient.Width / 2, 20});  // over the toolbar
  ASSERT_TRUE(WaitForChange(FStart));
  WaitForQuiet();
  const tk::TBitmap onToolbar = FViewer->Capture();
  FViewer->MovePointer({FClient.Width / 2, -150});  // above the window
  EXPECT_TRUE(WaitForChange(onToolbar)) << "the drag stopped when it left the window";
  x11test::ReleaseButton(FDisplay);
  ASSERT_NO_FATAL_FAILURE(Sync());
  WaitForQuiet();
  const tk::TBitmap released = FViewer->Capture();
  // Over the map again, with no button held: nothing turns.
  FFrames->Reset();
  for (int x = -60; x <= 60; x += 10) FViewer->MovePointer(MapPoint(x, 0));
  QuietPeriod();
  EXPECT_EQ(FFrames->Count(), 0);
  EXPECT_TRUE(DrawingMatches(FViewer->Capture(), released, "moves-after-release"));
}

TEST_F(ViewerHandTest, OneWheelNotchGivesThePictureOfOneActionOfThePlusButton) {
  FViewer->MovePointer(MapPoint(10, 10));
  x11test::PressButton(FDisplay, 4);
  x11test::ReleaseButton(FDisplay, 4);
  ASSERT_TRUE(WaitForChange(FStart)) << "the wheel changed nothing";
  WaitForQuiet();
  const tk::TBitmap wheeled = FViewer->Capture();
  const tk::TRect before = harness::MapBounds(FStart, Drawing()), after = harness::MapBounds(wheeled, Drawing());
  EXPECT_GT(after.Width(), before.Width()) << "up, away from the user, brings the map nearer";

  // The held plus button acts once per tick; a loaded machine may let a short hold act twice, so
  // the hold's actions are counted by its frames and matched with as many notches.
  ASSERT_NO_FATAL_FAILURE(ResetToStart());
  ASSERT_NO_FATAL_FAILURE(HoverButton("Image3CenterTop"));
  WaitForQuiet();
  FFrames->Reset();
  x11test::PressButton(FDisplay);
  x11test::WaitUntil([&] { return FFrames->Count() >= 1; }, 5s);
  x11test::ReleaseButton(FDisplay);
  ASSERT_NO_FATAL_FAILURE(Sync());
  WaitForQuiet();
  const int actions = FFrames->Count();
  const tk::TBitmap plus = FViewer->Capture();
  ASSERT_GE(actions, 1) << "the held plus button never acted";

  tk::TBitmap notched = wheeled;
  if (actions > 1) {
    ASSERT_NO_FATAL_FAILURE(ResetToStart());
    FViewer->MovePointer(MapPoint(10, 10));
    for (int notch = 0; notch < actions; ++notch) {
      x11test::PressButton(FDisplay, 4);
      x11test::ReleaseButton(FDisplay, 4);
    }
    ASSERT_TRUE(WaitForChange(FStart)) << "the wheel changed nothing";
    ASSERT_NO_FATAL_FAILURE(Sync());
    WaitForQuiet();
    notched = FViewer->Capture();
  }
  EXPECT_TRUE(DrawingMatches(plus, notched, "wheel-against-plus")) << actions << " action(s) of the held button";
}

TEST_F(ViewerHandTest, KeysMoveTheMapAndHomeBringsBackTheStartPicture) {
  tk::TBitmap last = FStart;
  for (const KeySym key : {XK_Right, XK_Up, XK_bracketleft, XK_Prior, XK_plus, XK_KP_Subtract, XK_period}) {
    SCOPED_TRACE(XKeysymToString(key));
    x11test::TapKey(FDisplay, key);
    EXPECT_TRUE(WaitForChange(last)) << "the key changed nothing";
    WaitForQuiet();
    last = FViewer->Capture();
  }
  x11test::TapKey(FDisplay, XK_Home);
  tk::TBitmap shot;
  EXPECT_TRUE(WaitForDrawing(FStart, shot)) << DrawingMatches(shot, FStart, "home").message();
}

TEST_F(ViewerHandTest, EscapeClosesTheWindowWithExitCodeZero) {
  x11test::TapKey(FDisplay, XK_Escape);
  EXPECT_EQ(FViewer->WaitForExit(10s), 0);
  FExited = true;
}

TEST_F(ViewerHandTest, CtrlQClosesTheWindowWithExitCodeZero) {
  x11test::PressKey(FDisplay, XK_Control_L);
  x11test::TapKey(FDisplay, XK_q);
  x11test::ReleaseKey(FDisplay, XK_Control_L);
  EXPECT_EQ(FViewer->WaitForExit(10s), 0);
  FExited = true;
}

TEST_F(ViewerHandTest, ATipComesOverAPadButtonAfterThePauseAndGoesWhenThePointerLeaves) {
  ASSERT_NO_FATAL_FAILURE(LeaveButtons());
  const auto moved = std::chrono::steady_clock::now();
  ASSERT_NO_FATAL_FAILURE(HoverButton("Image3CenterTop"));
  const Window tip = x11test::FindWindowByName(FDisplay, kPlusTip, 5s);
  ASSERT_NE(tip, None) << "no tip over the plus button";
  ASSERT_TRUE(x11test::WaitForViewable(FDisplay, tip));
  EXPECT_GE(std::chrono::steady_clock::now() - moved, kTipPause - 50ms) << "the tip came before the pause";
  // Just below the pointer, which rests on the button's centre.
  const auto g = x11test::QueryGeometry(FDisplay, tip);
  const auto window = x11test::QueryGeometry(FDisplay, FViewer->MainWindow());
  const tk::TPoint centre = Pictures().Centre("Image3CenterTop", FClient.Width);
  EXPECT_NEAR(g->X, window->X + centre.X, 2);
  EXPECT_GT(g->Y, window->Y + centre.Y);
  EXPECT_LT(g->Y, window->Y + centre.Y + 40);
  // It took no focus.
  Window focus = None;
  int revert = 0;
  XGetInputFocus(FDisplay, &focus, &revert);
  EXPECT_EQ(focus, FViewer->MainWindow());

  ASSERT_NO_FATAL_FAILURE(LeaveButtons());
  EXPECT_TRUE(x11test::WaitUntil(
      [&] {
        const auto now = x11test::QueryGeometry(FDisplay, tip);
        return !now || !now->Viewable;
      },
      5s))
      << "the tip stayed after the pointer left the button";
}

TEST_F(ViewerHandTest, NoTipEverAppearsWhileAButtonIsHeld) {
  x11test::MapRecorder mapped(FDisplay);
  ASSERT_NO_FATAL_FAILURE(HoverButton("Image1CenterTop"));
  x11test::PressButton(FDisplay);
  // Held, resting, for well over the pause; then dragged onto a neighbour and resting there.
  std::this_thread::sleep_for(3 * kTipPause);
  FViewer->MovePointer(Pictures().Centre("Image1CenterBottom", FClient.Width));
  std::this_thread::sleep_for(3 * kTipPause);
  x11test::ReleaseButton(FDisplay);
  // Released there, resting: that button's tip waits until the pointer has left it.
  std::this_thread::sleep_for(2 * kTipPause);
  EXPECT_TRUE(mapped.Mapped().empty()) << "a window was mapped while the button was held";
}

}  // namespace
}  // namespace e2e
