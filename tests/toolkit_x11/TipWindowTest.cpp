// SPDX-License-Identifier: MIT
// The tip window on the real server: where it appears, what it shows, that it never takes the
// focus or the pointer's events, and that it goes.
// GoogleTest before Xlib: X.h defines macros (None, Bool) that clash with its names.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include "support/x11test/PointerInput.h"
#include "support/x11test/Screenshot.h"
#include "support/x11test/WindowQueries.h"
#include "tests/toolkit_x11/BackendFixture.h"

namespace tk {
namespace {

using namespace std::chrono_literals;

class TipWindowTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    FTop = ShowTopLevel(TRect::FromBounds(100, 100, 300, 200), "tips");
    x11test::MovePointer(*FDisplay, 0, 0);
    Settle();
  }

  std::optional<x11test::WindowGeometry> Tip() { return x11test::QueryGeometry(*FDisplay, FBackend->TipXWindow()); }

  TNativeWindow FTop = 0;
};

TEST_F(TipWindowTest, ShowsItsTextAtThePointOfAWindowAboveEverythingAndGoesWhenHidden) {
  FBackend->ShowTip("Приближи (+)", FTop, {10, 20});
  XSync(FBackend->XDisplay(), False);
  const Window tip = FBackend->TipXWindow();
  ASSERT_NE(tip, None);
  ASSERT_TRUE(x11test::WaitForViewable(*FDisplay, tip));
  const auto g = Tip();
  EXPECT_EQ((TPoint{g->X, g->Y}), (TPoint{110, 120}));
  EXPECT_GT(g->Width, 40);
  EXPECT_GT(g->Height, 10);
  EXPECT_EQ(x11test::WindowName(*FDisplay, tip), "Приближи (+)");
  XWindowAttributes a{};
  XGetWindowAttributes(*FDisplay, tip, &a);
  EXPECT_TRUE(a.override_redirect) << "no window manager frames, moves or focuses it";

  // Pale yellow inside a grey frame, and darker text somewhere on it.
  const TBitmap shot = x11test::CaptureRoot(*FDisplay, TRect::FromBounds(g->X, g->Y, g->Width, g->Height));
  EXPECT_EQ(shot.Pixel(0, 0), 0x767676u);
  EXPECT_EQ(shot.Pixel(2, 2), 0xFFFFE1u);
  int dark = 0;
  for (int y = 0; y < shot.Height(); ++y) {
    for (int x = 0; x < shot.Width(); ++x) dark += (shot.Pixel(x, y) & 0xFF) < 0x80 ? 1 : 0;
  }
  EXPECT_GT(dark, 20) << "no text drawn";

  FBackend->HideTip();
  XSync(FBackend->XDisplay(), False);
  EXPECT_TRUE(x11test::WaitUntil([&] { return !Tip()->Viewable; }, 5s));
}

TEST_F(TipWindowTest, ThePointerOverItReachesTheWindowBeneathAndTheFocusStays) {
  const Window top = FBackend->XWindow(FTop);
  XSetInputFocus(*FDisplay, top, RevertToPointerRoot, CurrentTime);
  FBackend->ShowTip("tip", FTop, {50, 50});
  XSync(FBackend->XDisplay(), False);
  ASSERT_TRUE(x11test::WaitForViewable(*FDisplay, FBackend->TipXWindow()));
  Settle();
  x11test::MovePointer(*FDisplay, 100 + 55, 100 + 55);  // onto the tip
  const auto move = WaitFor([](const TRecordedInput& i) { return i.Kind == TRecordedInput::Moved; });
  ASSERT_TRUE(move);
  EXPECT_EQ(move->Native, FTop);
  EXPECT_EQ((TPoint{move->X, move->Y}), (TPoint{55, 55}));
  Window focus = None;
  int revert = 0;
  XGetInputFocus(*FDisplay, &focus, &revert);
  EXPECT_EQ(focus, top);
  for (const auto& i : RecordedInputs()) EXPECT_NE(i.Kind, TRecordedInput::Focused);
}

TEST_F(TipWindowTest, ATipNearTheScreensEdgeIsMovedOntoIt) {
  const int width = DisplayWidth(FBackend->XDisplay(), DefaultScreen(FBackend->XDisplay()));
  const int height = DisplayHeight(FBackend->XDisplay(), DefaultScreen(FBackend->XDisplay()));
  FBackend->ShowTip("Завърти обратно на часовниковата стрелка (,)", 0, {width - 5, height - 3});
  XSync(FBackend->XDisplay(), False);
  ASSERT_TRUE(x11test::WaitForViewable(*FDisplay, FBackend->TipXWindow()));
  const auto g = Tip();
  EXPECT_EQ(g->X + g->Width, width);
  EXPECT_EQ(g->Y + g->Height, height);
  // Shown again: a new text and place, the same one window.
  const Window first = FBackend->TipXWindow();
  FBackend->ShowTip("x", 0, {30, 40});
  XSync(FBackend->XDisplay(), False);
  EXPECT_EQ(FBackend->TipXWindow(), first);
  EXPECT_TRUE(x11test::WaitUntil([&] { return Tip()->X == 30 && Tip()->Y == 40; }, 5s));
  EXPECT_EQ(x11test::WindowName(*FDisplay, first), "x");
}

}  // namespace
}  // namespace tk
