// SPDX-License-Identifier: MIT
// A program without ID_DATA: the window opens normally with an empty scene.
#include <gtest/gtest.h>

#include "tests/app/ViewRig.h"

TEST(MissingScene, WindowWorksWithAnEmptyDisplay) {
  ViewRig rig;
  EXPECT_EQ(rig.View().Layers().Count(), 0u);
  EXPECT_EQ(rig.Gl.Count(glrec::GLFunction::NewList), 0u) << "nothing compiled";
  EXPECT_EQ(rig.Frames(), 0) << "no frame while loading found nothing";
  rig.View().Show();
  rig.Process();
  EXPECT_GE(rig.Frames(), 1) << "paints still clear the display";
  rig.View().ApplyAction(30, 2);
  EXPECT_EQ(rig.View().View().PosZ, -12.0 + 0.1);
}
