// SPDX-License-Identifier: MIT
// The main window on the headless backend, with every GL call recorded: construction and its
// order, the fixed GL state, frame drawing, projection, layout, loading and teardown.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/ButtonManager.h"
#include "tests/app/ViewRig.h"
#include "toolkit/Image.h"

using namespace tk;

namespace {

using Texts = std::vector<std::string>;

// Where `line` stands in `calls`, or -1.
int Find(const Texts& calls, const std::string& line, int from = 0) {
  for (int i = from; i < static_cast<int>(calls.size()); ++i) {
    // The whole line has to match, arguments included, unlike FindInLog, which only compares the
    // start of a line.
    if (calls[static_cast<std::size_t>(i)] == line) return i;
  }
  return -1;
}

// One complete frame as the recorder prints it. Tests compare it as a whole vector, so an added,
// dropped or reordered call fails them. It holds only while the view has its start values: the -12
// and the zero angles are those in StartValuesAndSteps, and a new start value must be changed in
// both places.
const Texts kDrawScene = {
    "glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT)",
    "glPushMatrix()",
    "glTranslated(0, 0, -12)",
    "glRotated(0, 1, 0, 0)",
    "glRotated(0, 0, 1, 0)",
    "glRotated(0, 0, 0, 1)",
    "glPolygonMode(GL_FRONT, GL_FILL)",
    "glPolygonMode(GL_BACK, GL_FILL)",
    "glEnable(0xB10)",  // GL_POINT_SMOOTH
    "glLineWidth(1)",
    "glPointSize(3)",
    "glDepthFunc(GL_LEQUAL)",
    "glDisable(GL_LIGHTING)",
    "glCallList(2)",  // the layers, in blob order...
    "glCallList(3)",
    "glDepthFunc(GL_LESS)",  // ...then the terrain, lit
    "glEnable(GL_LIGHTING)",
    "glCallList(1)",
    "glPopMatrix()",
    "glFlush()",
};

TEST(View3D, InitGLSetsTheFixedStateInOrder) {
  ViewRig rig;
  // The rig's constructor has already built the window, so reading from call 0 includes everything
  // done during construction.
  const Texts calls = rig.CallsSince(0);
  const Texts expected = {
      "glDrawBuffer(GL_BACK)",
      "glEnable(GL_DEPTH_TEST)",
      "glShadeModel(GL_SMOOTH)",
      "glLineStipple(1, 0x101)",
      "glPolygonStipple(#0)",
      "glGenLists(1) -> 1",
      "glEnable(GL_LIGHTING)",
      "glEnable(GL_LIGHT0)",
      "glLightfv(GL_LIGHT0, GL_POSITION, 3, 3, 3, 1)",
      "glLightfv(GL_LIGHT0, GL_AMBIENT, 0, 0, 0, 0)",
      "glLightfv(GL_LIGHT0, GL_DIFFUSE, 1, 1, 1, 1)",
      "glLightfv(GL_LIGHT0, GL_SPECULAR, 0, 0, 0, 0)",
      "glMaterialfv(GL_FRONT, GL_SPECULAR, 0, 0, 0, 0)",
      "glMaterialfv(GL_FRONT, GL_EMISSION, 0, 0, 0, 0)",
      "glMaterialf(GL_FRONT, GL_SHININESS, 0)",
      "glEnable(GL_COLOR_MATERIAL)",
      "glColorMaterial(GL_FRONT, GL_AMBIENT)",
      "glColorMaterial(GL_FRONT, GL_DIFFUSE)",
  };
  // An assertion rather than an expectation, because the next line forms an iterator 18 calls past
  // the beginning. Only that prefix is compared, since construction goes on to compile lists and
  // draw a frame.
  ASSERT_GE(calls.size(), expected.size());
  EXPECT_EQ(Texts(calls.begin(), calls.begin() + static_cast<long>(expected.size())), expected);

  // A one-pixel checkerboard, rows from the bottom: 0xAA rows even, 0x55 rows odd.
  const auto& mask = rig.Gl.Mask(0);
  for (int row = 0; row < 32; ++row) {
    // The mask has 32 rows of 4 bytes, 128 in all. Row 3, byte 2 is index 3 * 4 + 2 = 14 and, the
    // row being odd, must hold 0x55.
    for (int b = 0; b < 4; ++b) EXPECT_EQ(mask[static_cast<std::size_t>(row * 4 + b)], row % 2 ? 0x55 : 0xAA) << row;
  }

  // The context came first: device context, pixel format, context made current.
  const int getDC = FindInLog(rig.Screen.Log(), "GetDC(");
  const int choose = FindInLog(rig.Screen.Log(), "ChoosePixelFormat(");
  const int set = FindInLog(rig.Screen.Log(), "SetPixelFormat(");
  const int create = FindInLog(rig.Screen.Log(), "CreateContext(");
  const int current = FindInLog(rig.Screen.Log(), "MakeCurrent(");
  // The chain also proves that each call was logged: a missing one is -1, which cannot be greater
  // than the non-negative position before it.
  EXPECT_TRUE(getDC >= 0 && getDC < choose && choose < set && set < create && create < current);
  EXPECT_EQ(rig.Screen.CurrentContext(), rig.View().RC());
}

TEST(View3D, StartValuesAndSteps) {
  ViewRig rig;
  const TForm3DView::ViewState start{0, 0, 0, -12.0, 0.0, 0.0, 0.2, 0.2, 0.1};
  EXPECT_EQ(rig.View().View(), start);
}

TEST(View3D, ConstructionLoadsTheSceneAndDrawsOneFrameWhileHidden) {
  ViewRig rig;
  EXPECT_FALSE(rig.View().Visible());
  // Frames are counted as buffer swaps on the form's device context, so this one counts although
  // the window was never shown.
  EXPECT_EQ(rig.Frames(), 1);
  // The names below are read by index, so the count must hold before they are.
  ASSERT_EQ(rig.View().Layers().Count(), 2u);
  EXPECT_EQ(rig.View().Layers()[0]->Name, "lakes");
  EXPECT_EQ(rig.View().Layers()[0]->Tag, 16711680);
  EXPECT_EQ(rig.View().Layers()[1]->Name, "rivers");
  EXPECT_EQ(rig.View().TerrainList(), 1u);
  // The frame comes last, after every list was compiled.
  const Texts calls = rig.CallsSince(0);
  // Turns a reverse search into a forward index. With 10 calls and the last glEndList() at index
  // 6, the search stops 3 steps from the back, so 10 - 3 - 1 gives 6.
  const int lastEndList = static_cast<int>(calls.rend() - std::find(calls.rbegin(), calls.rend(), "glEndList()")) - 1;
  const int frame = Find(calls, kDrawScene[0]);
  EXPECT_GT(frame, lastEndList);
  // Comparing up to the end of the log also shows that construction makes no GL call after its
  // frame.
  EXPECT_EQ(Texts(calls.begin() + frame, calls.end()), kDrawScene);
}

TEST(View3D, ThirteenButtonsInRegistrationOrder) {
  ViewRig rig;
  const ButtonManager& buttons = *rig.View().Buttons();
  // Guards the loop below, which indexes both the manager and the table up to 12.
  ASSERT_EQ(buttons.ButtonCount(), 13);
  struct Expected {
    const TImage* Normal;
    const TImage* Active;
    int Id;
    bool Repeat;
  };
  TForm3DView& v = rig.View();
  // Row i describes the button registered at position i, so a button inserted in the window needs
  // its row at the same place here. Id 20 is the one button that does not repeat while the others
  // do.
  const Expected expected[] = {
      {v.Image1Top, v.Image1TopActive, 10, true},
      {v.Image1Left, v.Image1LeftActive, 11, true},
      {v.Image1CenterTop, v.Image1CenterTopActive, 12, true},
      {v.Image1CenterBottom, v.Image1CenterBottomActive, 13, true},
      {v.Image1Right, v.Image1RightActive, 14, true},
      {v.Image1Bottom, v.Image1BottomActive, 15, true},
      {v.Image2Center, v.Image2CenterActive, 20, false},
      {v.Image3Top, v.Image3TopActive, 30, true},
      {v.Image3Left, v.Image3LeftActive, 31, true},
      {v.Image3CenterTop, v.Image3CenterTopActive, 32, true},
      {v.Image3CenterBottom, v.Image3CenterBottomActive, 33, true},
      {v.Image3Right, v.Image3RightActive, 34, true},
      {v.Image3Bottom, v.Image3BottomActive, 35, true},
  };
  for (int i = 0; i < 13; ++i) {
    const ButtonInfo& b = buttons.Button(i);
    EXPECT_EQ(b.Normal, expected[i].Normal) << i;
    EXPECT_EQ(b.Active, expected[i].Active) << i;
    EXPECT_EQ(b.ActionId, expected[i].Id) << i;
    EXPECT_EQ(b.Repeat, expected[i].Repeat) << i;
    EXPECT_EQ(b.Linked, nullptr) << i;
  }
  EXPECT_NE(buttons.Timer(), nullptr);
}

TEST(View3D, EveryPaintDrawsOneFullFrame) {
  ViewRig rig;
  rig.View().Show();
  // Show alone is not enough: the paint requests are carried out while messages are processed.
  rig.Process();
  // Showing paints the form and the drawing panel: a frame each, the same frame.
  const int shown = rig.Frames();
  EXPECT_GE(shown, 2);

  struct Case {
    const char* What;
    TNativeWindow Window;
  };
  const Case cases[] = {{"form", rig.View().Handle()}, {"drawing panel", rig.View().GLPanel()->Handle()}};
  // The count carries over between the cases and rises by exactly one in each: if showing drew 2
  // frames, the form must leave 3 and the drawing panel 4.
  int frames = shown;
  for (const Case& c : cases) {
    // Taken just before the expose, so the slice compared below holds only the calls this one
    // paint made.
    const std::size_t from = rig.CallCount();
    // Only a 10 by 10 corner is exposed, yet the whole frame is expected: painting does not depend
    // on the damaged area.
    rig.Screen.Expose(c.Window, {0, 0, 10, 10});
    rig.Process();
    EXPECT_EQ(rig.Frames(), ++frames) << c.What;
    EXPECT_EQ(rig.CallsSince(from), kDrawScene) << c.What;
  }
}

// The calls of `function` recorded from call `from` on.
std::vector<glrec::GLCall> CallsOf(const ViewRig& rig, glrec::GLFunction function, std::size_t from = 0) {
  // Holds copies in recorded order, so the result stays usable when more calls are recorded.
  std::vector<glrec::GLCall> found;
  for (std::size_t i = from; i < rig.Gl.Calls().size(); ++i) {
    if (rig.Gl.Calls()[i].Function == function) found.push_back(rig.Gl.Calls()[i]);
  }
  return found;
}

TEST(View3D, ResizeSetsViewportAndProjectionAndDrawsNothing) {
  ViewRig rig;
  rig.View().Show();
  rig.Process();
  TOpenGLPanel& panel = *rig.View().GLPanel();
  // The drawing panel fills the display panel inside its one-pixel frame.
  EXPECT_EQ(panel.ClientWidth(), 390);
  EXPECT_EQ(panel.ClientHeight(), 282);

  struct Case {
    int Width, Height;
    double Aspect;
  };
  // A panel without height gives the width as the aspect: no division by zero.
  const Case cases[] = {{390, 282, 390.0 / 282.0}, {792, 1, 792.0}, {300, 0, 300.0}};
  for (const Case& c : cases) {
    // The alignment is dropped first so that the bounds set next are the case's own and not the
    // area the display panel would give it.
    panel.SetAlign(alNone);
    panel.SetBounds(1, 1, c.Width, c.Height);
    // Both marks are taken after SetBounds, which leaves out whatever that call recorded itself.
    const std::size_t from = rig.CallCount();
    const int frames = rig.Frames();
    // Called directly, without processing messages, so a frame counted afterwards could only come
    // from the handler.
    rig.View().FormResize(&rig.View());
    const Texts calls = rig.CallsSince(from);
    // Exactly six calls: viewport, select projection, reset, perspective, select modelview, reset.
    // Any extra one fails here, before the fixed indexes are used.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0], "glViewport(0, 0, " + std::to_string(c.Width) + ", " + std::to_string(c.Height) + ")");
    EXPECT_EQ(calls[1], "glMatrixMode(GL_PROJECTION)");
    EXPECT_EQ(calls[2], "glLoadIdentity()");
    // This is calls[3], fetched as a recorded call so that its arguments compare as doubles
    // instead of text. If there were none, at(0) would throw and fail the test.
    const glrec::GLCall perspective = CallsOf(rig, glrec::GLFunction::Perspective, from).at(0);
    EXPECT_EQ(perspective.Args[0], 60.0);
    // Exact equality is intended: the expected value is the same double division, 390.0 / 282.0
    // for the first case.
    EXPECT_EQ(perspective.Args[1], c.Aspect);
    EXPECT_EQ(perspective.Args[2], 0.1);
    EXPECT_EQ(perspective.Args[3], 1000.0);
    EXPECT_EQ(calls[4], "glMatrixMode(GL_MODELVIEW)");
    EXPECT_EQ(calls[5], "glLoadIdentity()");
    EXPECT_EQ(rig.Frames(), frames) << "a resize draws nothing";
  }
}

TEST(View3D, ShowingSetsTheProjectionBeforeTheFirstVisibleFrame) {
  ViewRig rig;
  const std::size_t from = rig.CallCount();
  rig.View().Show();
  rig.Process();
  const Texts calls = rig.CallsSince(from);
  const int projection = Find(calls, "glMatrixMode(GL_PROJECTION)");
  const int frame = Find(calls, kDrawScene[0]);
  // Without this check a projection that was never set would give -1 and pass the comparison
  // below.
  ASSERT_GE(projection, 0);
  EXPECT_LT(projection, frame);
}

TEST(View3D, FrameLeavesTheMatrixStackBalanced) {
  ViewRig rig;
  const std::size_t from = rig.CallCount();
  rig.View().DrawScene();
  EXPECT_EQ(CallsOf(rig, glrec::GLFunction::PushMatrix, from).size(), 1u);
  EXPECT_EQ(CallsOf(rig, glrec::GLFunction::PopMatrix, from).size(), 1u);
  // Two, because construction drew the first frame. DrawScene draws even though the window is
  // still hidden.
  EXPECT_EQ(rig.Frames(), 2);
}

TEST(View3D, PanelPaintsOnlyWithAViewAndWhileVisible) {
  ViewRig rig;
  TForm3DView& view = rig.View();
  view.Show();
  rig.Process();
  auto* lone = new TOpenGLPanel(view.PanelDisplay);  // owned by the display panel
  lone->SetParent(view.PanelDisplay);
  lone->SetBounds(1, 1, 50, 50);
  rig.Process();
  // The baseline is read after the new panel's own first paint has been processed, so only the
  // expose below can change it.
  int frames = rig.Frames();
  rig.Screen.Expose(lone->Handle(), {0, 0, 50, 50});
  rig.Process();
  EXPECT_EQ(rig.Frames(), frames) << "a panel without a view draws nothing";

  view.GLPanel()->Hide();
  rig.Process();
  // Read again once the hiding has been processed, because uncovering what lay under the panel may
  // itself cause painting.
  frames = rig.Frames();
  view.GLPanel()->Update();
  rig.Process();
  EXPECT_EQ(rig.Frames(), frames) << "a hidden panel draws nothing";
}

}  // namespace
