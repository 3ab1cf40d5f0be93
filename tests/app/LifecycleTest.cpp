// SPDX-License-Identifier: MIT
// The main window's lifetime: teardown order, loading again, layout of its form description.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/app/ViewRig.h"
#include "toolkit/Capture.h"

using namespace tk;

namespace {

// Follows the main window from its creation through a reload and resizing to its destruction. The
// first two tests compare recorded calls, the screen's log for teardown and the GL calls for
// reloading, because the order is what matters there. The layout tests compare pixel positions,
// first at the design size and then after a user's resize, where the outer size is the client size
// plus 8 by 27 pixels of frame.
TEST(Lifecycle, TeardownReleasesContextThenDeviceContextThenWindows) {
  std::vector<std::string> log;
  TRCHandle rc = 0;
  bool alive = true;
  {
    ViewRig rig;
    rc = rig.View().RC();
    rig.Screen.ClearLog();
    delete Form3DView;
    // Cleared at once, so that nothing running later, the rig's destruction included, meets a
    // dangling pointer.
    Form3DView = nullptr;
    // The log and the context's state are fetched inside the block, as the rig's screen is gone
    // after it.
    log = rig.Screen.Log();
    alive = rig.Screen.ContextAlive(rc);
  }
  EXPECT_FALSE(alive);
  const int none = FindInLog(log, "MakeCurrent(0,0)");
  const int del = FindInLog(log, "DeleteContext(");
  const int release = FindInLog(log, "ReleaseDC(");
  const int windows = FindInLog(log, "DestroyWindow(");
  // Anchors the chain: with this index at 0 or more and each later one larger, no step can pass
  // with a negative index.
  EXPECT_GE(none, 0);
  EXPECT_LT(none, del);
  EXPECT_LT(del, release);
  EXPECT_LT(release, windows) << "the drawing panel's window is still there to release the device context";
}

TEST(Lifecycle, LoadingAgainReplacesTheLayers) {
  ViewRig rig;
  TForm3DView& view = rig.View();
  const std::uint32_t first = view.Layers()[0]->ListId;
  const std::uint32_t second = view.Layers()[1]->ListId;
  // Marks the end of the calls made so far, so the comparison below begins with the reload's first
  // call.
  const std::size_t from = rig.CallCount();
  view.LoadScene();
  const auto calls = rig.CallsSince(from);
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[0], "glDeleteLists(" + std::to_string(first) + ", 1)");
  EXPECT_EQ(calls[1], "glDeleteLists(" + std::to_string(second) + ", 1)");
  EXPECT_EQ(calls[2], "glNewList(1, GL_COMPILE)") << "the terrain list is compiled again, not made anew";
  ASSERT_EQ(view.Layers().Count(), 2u);
  EXPECT_NE(view.Layers()[0]->ListId, first);
  EXPECT_EQ(rig.Frames(), 2);
}

TEST(Lifecycle, LayoutAtTheDesignSize) {
  ViewRig rig;
  TForm3DView& v = rig.View();
  v.Show();
  rig.Process();
  EXPECT_EQ(v.Caption(), "Релефна карта на България");
  EXPECT_EQ(v.ClientWidth(), 392);
  EXPECT_EQ(v.ClientHeight(), 373);
  EXPECT_EQ(v.PanelReliefToolbar->BoundsRect(), TRect::FromBounds(0, 0, 392, 89));
  // The two panels fill the client area: 89 + 284 = 373. The drawing panel below lies one pixel
  // inside on each side, hence 390 by 282.
  EXPECT_EQ(v.PanelDisplay->BoundsRect(), TRect::FromBounds(0, 89, 392, 284));
  EXPECT_EQ(v.GLPanel()->BoundsRect(), TRect::FromBounds(1, 1, 390, 282));
  EXPECT_EQ(v.ImageReliefToolbar->BoundsRect(), TRect::FromBounds(0, 0, 392, 89));
  // Its right edge is at 364 + 33 = 397, five pixels beyond the toolbar's 392, so pictures need
  // not fit inside their panel.
  EXPECT_EQ(v.Image3RightBottom->BoundsRect(), TRect::FromBounds(364, 61, 33, 27));
  EXPECT_EQ(v.ImageLogo->BoundsRect(), TRect::FromBounds(8, 0, 95, 88));
  // Every picture starts visible, each normal one above its highlighted twin.
  for (int i = 0; i < v.PanelReliefToolbar->ControlCount(); ++i) {
    EXPECT_TRUE(v.PanelReliefToolbar->Controls(i)->Visible()) << i;
  }
  EXPECT_EQ(v.PanelReliefToolbar->ControlCount(), 36);
  EXPECT_EQ(v.PanelReliefToolbar->Controls(0), v.ImageReliefToolbar);
  EXPECT_EQ(v.PanelReliefToolbar->Controls(35), v.ImageLogo);
}

TEST(Lifecycle, ResizingKeepsTheLimitsAndThePadsFollowTheRightEdge) {
  struct Case {
    int ClientWidth, ClientHeight;  // what the user asks for
    int Width, Height;              // the outer size the window ends at
  };
  // Client 992 by 973 means 1000 by 1000 outside, cut to the upper limit of 800 by 600. 100 by 100
  // gives 108 by 127, raised to 400 by 400. 592 by 373 gives 600 by 400, which is within the
  // limits and stays.
  const Case cases[] = {{992, 973, 800, 600}, {100, 100, 400, 400}, {592, 373, 600, 400}};
  for (const Case& c : cases) {
    ViewRig rig;
    TForm3DView& v = rig.View();
    v.Show();
    rig.Process();
    rig.Screen.ResizeByUser(v.Handle(), c.ClientWidth, c.ClientHeight);
    rig.Process();
    EXPECT_EQ(v.Width(), c.Width);
    EXPECT_EQ(v.Height(), c.Height);
    // Growth over the design width of 400. At 800 it is 400, so the first pad's corner moves from
    // 114 to 514 while the logo stays at 8.
    const int grown = c.Width - 400;
    EXPECT_EQ(v.PanelReliefToolbar->Height(), 89);
    EXPECT_EQ(v.ImageReliefToolbar->Width(), 392 + grown);
    EXPECT_EQ(v.Image1TopLeft->Left(), 114 + grown);
    EXPECT_EQ(v.Image2Center->Left(), 243 + grown);
    EXPECT_EQ(v.Image3RightBottom->Left(), 364 + grown);
    EXPECT_EQ(v.ImageLogo->Left(), 8);
    // Frame and toolbar keep their heights, so the display takes the rest: 600 - 27 - 89 = 484.
    EXPECT_EQ(v.PanelDisplay->Height(), c.Height - 27 - 89);
    EXPECT_EQ(v.GLPanel()->ClientWidth(), c.Width - 8 - 2);
    const auto* window = rig.Screen.Window(v.Handle());
    EXPECT_EQ(window->Bounds.Width(), c.Width - 8) << "the native window is held to the limits too";
  }
}

}  // namespace
