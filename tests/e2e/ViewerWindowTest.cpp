// SPDX-License-Identifier: MIT
// The real viewer's window: its title, its layout at the design size and at the size limits,
// and closing it.
#include "support/x11test/ImageCompare.h"
#include "support/x11test/WindowQueries.h"
#include "tests/e2e/ViewerTest.h"

namespace e2e {
namespace {

class ViewerWindowTest : public ViewerTest {};

TEST_F(ViewerWindowTest, OpensWithTheToolbarAboveTheFramedMapAndClosesWithExitCodeZero) {
  ASSERT_NO_FATAL_FAILURE(Start(RELIEF3D));
  EXPECT_EQ(x11test::WindowName(FDisplay, FViewer->MainWindow()), "Релефна карта на България");
  // 400 x 400 outside, less the frame.
  EXPECT_EQ(FClient, (tk::TSize{392, 373}));

  // Every picture where the form puts it, each normal one covering its twin; the right-hand
  // column of the pan-and-zoom pad reaches past the toolbar's edge and is cut off there, so
  // the edge shows the pictures' inner columns.
  EXPECT_TRUE(Pictures().Shows(FStart, "", "start"));
  ExpectFramedDisplay(FStart, "start");

  // The map, drawn well inside the drawing (at the start view it is cut only at the right).
  const tk::TRect map = harness::MapBounds(FStart, Drawing());
  EXPECT_GT(map.Width() * map.Height(), Drawing().Width() * Drawing().Height() / 2) << "hardly any map drawn";
  EXPECT_GT(map.Top, Drawing().Top) << "the start view shows the whole map from north to south";
  EXPECT_LT(map.Bottom, Drawing().Bottom);
  if (HasFailure()) x11test::SaveFailureImages("start", FStart);

  EXPECT_EQ(FViewer->Close(), 0);
}

TEST_F(ViewerWindowTest, ResizedBeyondItsLimitsItStopsAtThemWithThePadsOnTheRightAndTheLogoOnTheLeft) {
  ASSERT_NO_FATAL_FAILURE(Start(RELIEF3D));
  // No window manager runs: the test resizes the window itself, as one would.
  XResizeWindow(FDisplay, FViewer->MainWindow(), 1000, 1000);
  XSync(FDisplay, False);
  const tk::TSize limits{800 - 8, 600 - 27};
  EXPECT_TRUE(x11test::WaitUntil([&] { return FViewer->ClientSize() == limits; }, 5s));
  bool settled = false;
  const tk::TBitmap shot = CaptureComplete(settled);
  FClient = {shot.Width(), shot.Height()};
  EXPECT_EQ(FClient, limits);
  EXPECT_TRUE(settled) << "the toolbar, the frame and the map did not all show at the new size";

  EXPECT_TRUE(Pictures().Shows(shot, "", "resized"));
  ExpectFramedDisplay(shot, "resized");

  EXPECT_EQ(FViewer->Close(), 0);
}

}  // namespace
}  // namespace e2e
