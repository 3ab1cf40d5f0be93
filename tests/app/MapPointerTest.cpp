// SPDX-License-Identifier: MIT
// The mouse on the map: drags of known lengths as whole steps with the remainders kept, pans
// that keep the point under the pointer, wheel notches as zoom steps, the double-click's reset,
// the capture that keeps a drag going, the grabbing cursor, and one frame per round of events.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "app/PointerNavigation.h"
#include "tests/app/ViewRig.h"

using namespace tk;

namespace {

using View = TForm3DView::ViewState;
const View kStart{0, 0, 0, -12.0, 0.0, 0.0, 0.2, 0.2, 0.1};

class MapPointerTest : public ::testing::Test {
 protected:
  MapPointerTest() { Rig.ShowWindow(); }

  TOpenGLPanel& Panel() { return *Rig.View().GLPanel(); }
  TPoint Centre() { return {Panel().ClientWidth() / 2, Panel().ClientHeight() / 2}; }

  // Presses `button` at the panel's centre, moves by each of `motions` in turn and releases, all
  // in one round of the loop unless `eachApart`.
  void Drag(TMouseButton button, TShiftState keys, const std::vector<TPoint>& motions, bool eachApart = false) {
    TPoint at = Centre();
    Rig.Screen.Advance(1000);  // each drag on its own: no press makes a double-click with the last
    Rig.Screen.MovePointer(Rig.OnScreen(Panel(), at.X, at.Y), keys);
    Rig.Screen.Press(button, keys);
    for (const TPoint& m : motions) {
      at = {at.X + m.X, at.Y + m.Y};
      Rig.Screen.MovePointer(Rig.OnScreen(Panel(), at.X, at.Y), keys);
      if (eachApart) Rig.Process();
    }
    Rig.Screen.Release(button, keys);
    Rig.Process();
  }

  static View With(void (*change)(View&)) {
    View v = kStart;
    change(v);
    return v;
  }

  ViewRig Rig;
};

TEST_F(MapPointerTest, TheDrawingPanelIsTheSizeTheRatesAreWorkedOutFor) {
  // 180 degrees across 390 pixels: 6 degrees for every 13; 282 pixels high for the pans.
  EXPECT_EQ(Panel().ClientWidth(), 390);
  EXPECT_EQ(Panel().ClientHeight(), 282);
}

TEST_F(MapPointerTest, LeftDragsTurnInWholeDegreesAndKeepTheRemainders) {
  struct Case {
    const char* Name;
    std::vector<TPoint> Motions;
    bool EachApart;
    int RotY, RotX;
  };
  const std::vector<TPoint> thirteenSinglePixels(13, TPoint{1, 0});
  const Case cases[] = {
      {"13 pixels right at once", {{13, 0}}, false, 6, 0},
      {"13 one-pixel moves, each its own round", thirteenSinglePixels, true, 6, 0},
      {"the panel's width", {{390, 0}}, false, 180, 0},
      {"3 pixels: 1.38 degrees", {{3, 0}}, false, 1, 0},
      {"2 pixels: 0.92 degrees", {{2, 0}}, false, 0, 0},
      {"2 and 1 pixels: the remainder of the first counts", {{2, 0}, {1, 0}}, true, 1, 0},
      {"13 left", {{-13, 0}}, false, -6, 0},
      {"there and back", {{20, 0}, {-20, 0}}, true, 0, 0},
      {"26 down tilts the top nearer", {{0, 26}}, false, 0, 12},
      {"26 up", {{0, -26}}, false, 0, -12},
      {"slanting", {{13, -13}}, false, 6, -6},
      {"far outside the panel, the capture keeps it", {{400, 0}, {380, 0}}, true, 360, 0},
  };
  for (const Case& c : cases) {
    Rig.View().ResetView();
    Drag(mbLeft, 0, c.Motions, c.EachApart);
    const View v = Rig.View().View();
    EXPECT_EQ(v.RotY, c.RotY) << c.Name;
    EXPECT_EQ(v.RotX, c.RotX) << c.Name;
    EXPECT_EQ(v.RotZ, 0) << c.Name;
    EXPECT_EQ(v.PosX, 0.0) << c.Name;
    EXPECT_EQ(v.PosY, 0.0) << c.Name;
    EXPECT_EQ(v.PosZ, -12.0) << c.Name;
  }
}

TEST_F(MapPointerTest, PansKeepThePointUnderThePointerWithinAStep) {
  struct Case {
    const char* Name;
    TMouseButton Button;
    TShiftState Keys;
    double PosZ;  // where the map is when the drag begins
    TPoint Motion;
  };
  const Case cases[] = {
      {"right button, right", mbRight, 0, -12.0, {41, 0}},
      {"right button, down and left", mbRight, 0, -12.0, {-30, 57}},
      {"Shift and the left button", mbLeft, ssShift, -12.0, {41, -9}},
      {"nearer, the same drag moves less", mbRight, 0, -6.0, {41, 0}},
      {"farther, it moves more", mbRight, 0, -24.0, {41, 0}},
      {"a short drag", mbRight, 0, -12.0, {3, 0}},
  };
  for (const Case& c : cases) {
    Rig.View().ResetView();
    while (Rig.View().View().PosZ < c.PosZ - 1e-9) Rig.View().IncPosZ();
    while (Rig.View().View().PosZ > c.PosZ + 1e-9) Rig.View().DecPosZ();
    const View before = Rig.View().View();
    Drag(c.Button, c.Keys, {c.Motion});
    const View after = Rig.View().View();
    // 60 degrees of view over 282 pixels, at the depth of the map's origin.
    const double unitsPerPixel = 2 * -before.PosZ * std::tan(std::numbers::pi / 6) / 282;
    const int stepsX = static_cast<int>(std::trunc(c.Motion.X * unitsPerPixel / 0.2));
    const int stepsY = static_cast<int>(std::trunc(-c.Motion.Y * unitsPerPixel / 0.2));
    EXPECT_NEAR(after.PosX, stepsX * 0.2, 1e-9) << c.Name;
    EXPECT_NEAR(after.PosY, stepsY * 0.2, 1e-9) << c.Name;
    // On the screen the map's origin moved with the pointer, short of it by less than a step.
    const double stepPixels = 0.2 / unitsPerPixel;
    EXPECT_LT(std::abs(after.PosX / unitsPerPixel - c.Motion.X), stepPixels) << c.Name;
    EXPECT_LT(std::abs(-after.PosY / unitsPerPixel - c.Motion.Y), stepPixels) << c.Name;
    EXPECT_EQ(after.PosZ, before.PosZ) << c.Name;
    EXPECT_EQ(after.RotX, 0) << c.Name;
    EXPECT_EQ(after.RotY, 0) << c.Name;
  }
  EXPECT_EQ(PointerNavigation::UnitsPerPixel(12.0, 282), 24 * std::tan(std::numbers::pi / 6) / 282);
  // A map that has passed the eye moves as if it lay on the near plane; a panel of no height not at all.
  EXPECT_EQ(PointerNavigation::UnitsPerPixel(-3.0, 282), PointerNavigation::UnitsPerPixel(0.1, 282));
  EXPECT_EQ(PointerNavigation::UnitsPerPixel(12.0, 0), 0.0);
}

TEST_F(MapPointerTest, EachWheelNotchIsOneZoomStepAndTheirRoundDrawsOnce) {
  struct Case {
    int Notches;
    View After;
  };
  const Case cases[] = {
      {1, With([](View& v) { v.PosZ = -12.0 + 0.1; })},
      {-1, With([](View& v) { v.PosZ = -12.0 - 0.1; })},
      {3, With([](View& v) { v.PosZ = -12.0 + 0.1 + 0.1 + 0.1; })},
      {-2, With([](View& v) { v.PosZ = -12.0 - 0.1 - 0.1; })},
  };
  for (const Case& c : cases) {
    Rig.View().ResetView();
    Rig.MoveTo(Panel(), 100, 100);
    const int frames = Rig.Frames();
    Rig.Screen.Wheel(c.Notches);
    Rig.Process();
    EXPECT_EQ(Rig.View().View(), c.After) << c.Notches << " notches";
    EXPECT_EQ(Rig.Frames(), frames + 1) << c.Notches << " notches";
  }
}

TEST_F(MapPointerTest, ADoubleClickBringsBackTheStartViewAndDrawsOnlyWhenThatChangesIt) {
  Drag(mbLeft, 0, {{50, 20}});
  Rig.View().IncPosZ();
  ASSERT_NE(Rig.View().View(), kStart);
  const auto doubleClick = [&] {
    Rig.MoveTo(Panel(), 30, 30);
    for (int i = 0; i < 2; ++i) {
      Rig.Screen.Press();
      Rig.Screen.Release();
    }
    Rig.Process();
  };
  int frames = Rig.Frames();
  doubleClick();
  EXPECT_EQ(Rig.View().View(), kStart);
  EXPECT_EQ(Rig.Frames(), frames + 1);

  Rig.Screen.Advance(1000);  // not a triple click
  frames = Rig.Frames();
  doubleClick();
  EXPECT_EQ(Rig.View().View(), kStart);
  EXPECT_EQ(Rig.Frames(), frames) << "a reset that changes nothing draws nothing";
}

TEST_F(MapPointerTest, ADragGoesOnOutsideTheWindowUntilTheReleaseAndEndsThere) {
  for (const TMouseButton button : {mbLeft, mbRight}) {
    Rig.View().ResetView();
    Rig.Screen.Advance(1000);
    Rig.MoveTo(Panel(), 10, 100);
    Rig.Screen.Press(button);
    Rig.Process();
    // Far past the window's right edge, where no window of ours is.
    Rig.MoveTo(Panel(), 10 + 1300, 100);
    const View outside = Rig.View().View();
    EXPECT_TRUE(outside.RotY != 0 || outside.PosX != 0.0) << "nothing moved outside the window";
    Rig.Screen.Release(button);
    Rig.Process();
    EXPECT_EQ(Rig.View().Hand()->Dragging(), PointerNavigation::Drag::None);
    // Back over the map with no button held: moves change nothing.
    Rig.MoveTo(Panel(), 10, 100);
    Rig.MoveTo(Panel(), 300, 50);
    EXPECT_EQ(Rig.View().View(), outside);
  }
}

TEST_F(MapPointerTest, ThePointerTakesTheGrabbingHandWhileDragging) {
  const TNativeWindow window = Panel().Handle();
  Rig.MoveTo(Panel(), 100, 100);
  EXPECT_EQ(Rig.Screen.Window(window)->Cursor, crDefault);
  for (const TMouseButton button : {mbLeft, mbRight}) {
    Rig.Screen.Press(button);
    Rig.Process();
    EXPECT_EQ(Rig.Screen.Window(window)->Cursor, crHandGrab) << "at the press, before any move";
    Rig.MoveTo(Panel(), 140, 120);
    EXPECT_EQ(Rig.Screen.Window(window)->Cursor, crHandGrab);
    Rig.Screen.Release(button);
    Rig.Process();
    EXPECT_EQ(Rig.Screen.Window(window)->Cursor, crDefault);
  }
}

TEST_F(MapPointerTest, ADragOfAThousandMovesDrawsOneFramePerRoundOfEvents) {
  struct Case {
    const char* Name;
    int Rounds;  // the moves are spread evenly over them
  };
  for (const Case& c : {Case{"one round", 1}, Case{"ten rounds", 10}, Case{"a round per move", 1000}}) {
    Rig.View().ResetView();
    Rig.Screen.Advance(1000);
    Rig.MoveTo(Panel(), 20, 100);
    Rig.Screen.Press();
    Rig.Process();
    const int frames = Rig.Frames();
    // Back and forth over 350 pixels, twice, then 300 pixels right of the start.
    int x = 20, direction = 1;
    for (int i = 0; i < 1000; ++i) {
      if (x >= 370) direction = -1;
      if (x <= 20) direction = 1;
      x += direction;
      Rig.Screen.MovePointer(Rig.OnScreen(Panel(), x, 100));
      if ((i + 1) % (1000 / c.Rounds) == 0) Rig.Process();
    }
    ASSERT_EQ(x, 320) << "the path ends where the expectation below assumes";
    EXPECT_LE(Rig.Frames() - frames, c.Rounds) << c.Name;
    EXPECT_GE(Rig.Frames() - frames, 1) << c.Name;
    EXPECT_EQ(Rig.View().View().RotY, 300 * 180 / 390) << c.Name;  // the whole degrees of 300 pixels
    Rig.Screen.Release();
    Rig.Process();
  }
}

TEST_F(MapPointerTest, TheResetButtonBringsBackAViewReachedByHand) {
  Drag(mbLeft, 0, {{77, -31}});
  Drag(mbRight, 0, {{-23, 40}});
  Rig.Screen.Wheel(4);
  Rig.Process();
  ASSERT_NE(Rig.View().View(), kStart);
  TImage& reset = *Rig.View().Image2Center;
  Rig.MoveTo(reset, 20, 40);
  Rig.Screen.Press();
  Rig.Screen.Release();
  Rig.Process();
  EXPECT_EQ(Rig.View().View(), kStart);
}

}  // namespace
