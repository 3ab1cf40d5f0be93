// SPDX-License-Identifier: MIT
// Action ids through the processor to the view: which ids change what, and which draw.
#include <gtest/gtest.h>

#include <climits>

#include "app/View3DButtonActionProcessor.h"
#include "tests/app/ViewRig.h"

namespace {

using View = TForm3DView::ViewState;
// Filled by position, so it must follow the field order of ViewState; the -12.0 is PosZ.
const View kStart{0, 0, 0, -12.0, 0.0, 0.0, 0.2, 0.2, 0.1};

// Copies kStart so that each expectation names only what differs. The parameter is a plain
// function pointer, so the lambdas passed here cannot capture.
View With(void (*change)(View&)) {
  View v = kStart;
  change(v);
  return v;
}

struct Case {
  int Id;
  View After;  // the view after one action from the start view
  bool Draws;
};

// Sums such as -12.0 + 0.1 stay unrounded to -11.9, because the comparison is on doubles and the
// last bit could differ. Ids 20, 21 and 25 leave the start view as it is, so only Draws tells them
// from ignored ids such as 16 or 26.
const Case kCases[] = {
    {10, With([](View& v) { v.RotX = -1; }), true},
    {11, With([](View& v) { v.RotY = -1; }), true},
    {12, With([](View& v) { v.RotZ = 1; }), true},
    {13, With([](View& v) { v.RotZ = -1; }), true},
    {14, With([](View& v) { v.RotY = 1; }), true},
    {15, With([](View& v) { v.RotX = 1; }), true},
    {16, kStart, false},
    {19, kStart, false},
    {20, kStart, true},
    {21, kStart, true},
    {25, kStart, true},
    {26, kStart, false},
    {29, kStart, false},
    {30, With([](View& v) { v.PosY = 0.2; }), true},
    {31, With([](View& v) { v.PosX = -0.2; }), true},
    {32, With([](View& v) { v.PosZ = -12.0 + 0.1; }), true},
    {33, With([](View& v) { v.PosZ = -12.0 - 0.1; }), true},
    {34, With([](View& v) { v.PosX = 0.2; }), true},
    {35, With([](View& v) { v.PosY = -0.2; }), true},
    {36, kStart, false},
    {9, kStart, false},
    {0, kStart, false},
    {-10, kStart, false},
    {-20, kStart, false},
    {INT_MIN, kStart, false},
    {INT_MAX, kStart, false},
};

TEST(Navigation, EachIdFromTheStartView) {
  ViewRig rig;
  View3DButtonActionProcessor processor(&rig.View());
  for (const Case& c : kCases) {
    rig.View().ResetView();
    // Read after the reset, so that a frame drawn by the reset itself is not counted.
    const int frames = rig.Frames();
    EXPECT_EQ(processor.ProcessAction(c.Id), 0);
    EXPECT_EQ(rig.View().View(), c.After) << "id " << c.Id;
    EXPECT_EQ(rig.Frames(), frames + (c.Draws ? 1 : 0)) << "id " << c.Id;
  }
}

TEST(Navigation, ApplyActionChoosesBySumAndAlwaysDraws) {
  struct Apply {
    int Group, Index;
    View After;
  };
  // The pair 10 and 6 makes id 16, which draws nothing through the processor but one frame here.
  // The pair 20 and -100 sums to -80, so its reset must come from the group.
  const Apply cases[] = {
      {10, 6, kStart},                                // no operation, still a frame
      {10, 20, With([](View& v) { v.PosY = 0.2; })},  // acts as id 30
      {20, 5, kStart},                                // a reset
      {20, -100, kStart},                             // a reset, whatever the index
      {0, 12, With([](View& v) { v.RotZ = 1; })},     // the sum alone counts
      {INT_MAX, 1, kStart},                           // nothing, without overflow
      {INT_MIN, -1, kStart},
  };
  ViewRig rig;
  for (const Apply& a : cases) {
    rig.View().ResetView();
    const int frames = rig.Frames();
    rig.View().ApplyAction(a.Group, a.Index);
    EXPECT_EQ(rig.View().View(), a.After) << a.Group << "+" << a.Index;
    EXPECT_EQ(rig.Frames(), frames + 1) << a.Group << "+" << a.Index;
  }
}

TEST(Navigation, ResetRestoresExactStartValuesAfterAnySequence) {
  ViewRig rig;
  View3DButtonActionProcessor processor(&rig.View());
  const int sequence[] = {10, 11, 12, 13, 14, 15, 30, 31, 32, 33, 34, 35};
  for (int round = 0; round < 37; ++round) {
    for (int id : sequence) {
      // Runs each id one to five times. Over five rounds every id runs 15 times and opposites
      // cancel; rounds 35 and 36 leave a remainder, such as 7 - 9 = -2 for RotZ, which the
      // assertion below relies on.
      for (int k = 0; k <= (id + round) % 5; ++k) processor.ProcessAction(id);
    }
  }
  ASSERT_NE(rig.View().View(), kStart);
  processor.ProcessAction(20);
  EXPECT_EQ(rig.View().View(), kStart);
}

TEST(Navigation, AnglesAreNeverWrapped) {
  ViewRig rig;
  View3DButtonActionProcessor processor(&rig.View());
  for (int i = 0; i < 360; ++i) processor.ProcessAction(12);
  EXPECT_EQ(rig.View().View().RotZ, 360);
  // Two full turns and 5 degrees: wrapping at 360 would give 5.
  for (int i = 0; i < 725; ++i) processor.ProcessAction(15);
  EXPECT_EQ(rig.View().View().RotX, 725);
}

TEST(Navigation, ZoomGoesOnPastTheNearPlane) {
  ViewRig rig;
  // 125 steps of 0.1 from -12.0 end near 0.5; a clamp at or before zero would fail the check.
  for (int i = 0; i < 125; ++i) rig.View().ApplyAction(30, 2);
  EXPECT_GT(rig.View().View().PosZ, 0.0);
}

}  // namespace
