// SPDX-License-Identifier: MIT
// A platform that gives no rendering context: the window still builds and works, the scene is
// skipped for want of display list names, the display shows black, and one line says why.
#include <gtest/gtest.h>

#include "app/View3D.h"
#include "support/glrecorder/GLSink.h"
#include "support/glrecorder/Recorder.h"
#include "tests/app/ViewRig.h"
#include "toolkit/Application.h"
#include "toolkit/headless/HeadlessBackend.h"

TEST(NoRenderingContext, TheWindowWorksWithABlackDisplayAndOneLineSaysWhy) {
  tk::TApplication app;
  tk::THeadlessBackend& screen = tk::InstallHeadlessBackend(app);
  screen.RefuseGL("no OpenGL here");
  glrec::Recorder gl;
  glrec::ScopedSink sink(&gl);
  glrec::SetNextListName(0);  // without a context glGenLists names nothing

  testing::internal::CaptureStderr();
  app.CreateForm(Form3DView);
  const std::string errors = testing::internal::GetCapturedStderr();
  ASSERT_NE(Form3DView, nullptr);
  EXPECT_EQ(errors, app.ProgramName() + ": no OpenGL rendering context could be made: no OpenGL here\n");
  EXPECT_EQ(Form3DView->RC(), 0u);
  EXPECT_FALSE(Form3DView->Rendering());
  // The scene is there (this executable embeds two layers), but has no list to go into.
  EXPECT_EQ(Form3DView->Layers().Count(), 0u);
  EXPECT_EQ(gl.Count(glrec::GLFunction::NewList), 0u) << "nothing compiled";

  Form3DView->Show();
  app.ProcessMessages();
  const tk::THeadlessBackend::TWindow* display = screen.Window(Form3DView->GLPanel()->Handle());
  ASSERT_NE(display, nullptr);
  EXPECT_GT(display->PutCount, 0) << "nothing was put where frames would have gone";
  for (int y = 0; y < display->Pixels.Height(); ++y) {
    for (int x = 0; x < display->Pixels.Width(); ++x) ASSERT_EQ(display->Pixels.Pixel(x, y), tk::clBlack);
  }
  Form3DView->ApplyAction(30, 2);
  EXPECT_DOUBLE_EQ(Form3DView->View().PosZ, -12.0 + 0.1);
}

TEST(NoListNames, ALoadThatRunsOutOfNamesPartWaySkipsTheWholeScene) {
  ViewRig rig;
  ASSERT_EQ(rig.View().Layers().Count(), 2u);
  const int frames = rig.Frames();
  const std::size_t from = rig.CallCount();
  glrec::SetNextListName(0);  // the terrain keeps its name; the first layer gets none
  rig.View().LoadScene();
  EXPECT_EQ(rig.View().Layers().Count(), 0u);
  const std::vector<std::string> calls = rig.CallsSince(from);
  const std::string terrain = std::to_string(rig.View().TerrainList());
  ASSERT_GE(calls.size(), 2u);
  // The terrain compiled first is emptied again, and no frame is drawn.
  EXPECT_EQ(calls[calls.size() - 2], "glNewList(" + terrain + ", GL_COMPILE)");
  EXPECT_EQ(calls.back(), "glEndList()");
  EXPECT_EQ(rig.Frames(), frames);
}
