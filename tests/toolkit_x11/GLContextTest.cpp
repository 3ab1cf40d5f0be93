// SPDX-License-Identifier: MIT
// GoogleTest before Xlib: X.h defines macros (None, Bool) that clash with its names.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glx.h>

#include <algorithm>

#include "app/PixelFormatRequest.h"
#include "support/x11test/ImageCompare.h"
#include "support/x11test/PointerInput.h"
#include "support/x11test/Screenshot.h"
#include "support/x11test/WindowQueries.h"
#include "tests/toolkit_x11/BackendFixture.h"
#include "toolkit/GLContext.h"
#include "toolkit/x11/X11Errors.h"

namespace tk {
namespace {

// Takes the backend's GL calls through a window's life: choose and set a pixel format on its DC,
// create a context, make it current, draw, swap, and let go again. MakeGLWindow runs the setup in
// the order the backend demands and leaves the handles in FDC and FRC, which ClearAndSwap and the
// test bodies then use. Results are judged by return values, by glXGetCurrentContext and by the
// colours in a window capture. SetUp and TearDown compare the last X error around each test, so an
// error behind a successful return still fails it.
class GLContextTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    // An error may be left from an earlier test in the same process, so it is kept as a baseline
    // instead of being expected empty.
    FErrorBefore = TXErrorHandler::LastError();
  }
  void TearDown() override {
    const auto error = TXErrorHandler::LastError();
    // An error with the baseline's serial is the old one and is ignored. A first error, or one
    // with another serial, was raised during this test.
    if (error && (!FErrorBefore || error->Serial != FErrorBefore->Serial)) ADD_FAILURE() << "X error: " << error->Text;
    BackendTest::TearDown();
  }

  // A GL window with the viewer's format and a current context; the handles in FDC and FRC.
  void MakeGLWindow(TNativeWindow window) {
    FDC = FBackend->GetDC(window);
    ASSERT_NE(FDC, 0u);
    const int format = FBackend->ChoosePixelFormat(FDC, ViewerPixelFormat());
    ASSERT_GT(format, 0);
    // The format has to be on the window before CreateContext, which returns 0 for a DC whose
    // window has none.
    ASSERT_TRUE(FBackend->SetPixelFormat(FDC, format, ViewerPixelFormat()));
    FRC = FBackend->CreateContext(FDC);
    ASSERT_NE(FRC, 0u);
    ASSERT_TRUE(FBackend->MakeCurrent(FDC, FRC));
  }

  void ClearAndSwap(float r, float g, float b) {
    glClearColor(r, g, b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ASSERT_TRUE(FBackend->SwapBuffers(FDC));
    // glFinish waits for the GL commands and XSync for the server to handle the X requests, so a
    // capture taken next does not run ahead of the swap.
    glFinish();
    XSync(FBackend->XDisplay(), False);
  }

  std::optional<TXError> FErrorBefore;
  // 0 stands for no handle in both, which is what the checks in MakeGLWindow test for.
  TDCHandle FDC = 0;
  TRCHandle FRC = 0;
};

TEST_F(GLContextTest, ALegacyContextClearsTheWindowAndRunsDisplayLists) {
  const TNativeWindow window = FBackend->CreateWindow(0, TRect::FromBounds(40, 40, 160, 120));
  // The title is set before the format on purpose: setting the format replaces the X window, and
  // the name check below shows that the new one got the title too. For the same reason XWindow is
  // asked again after MakeGLWindow.
  FBackend->SetWindowTitle(window, "gl-top");
  MakeGLWindow(window);
  FBackend->ShowWindow(window, true);
  ASSERT_TRUE(x11test::WaitForViewable(*FDisplay, FBackend->XWindow(window)));
  EXPECT_EQ(x11test::WindowName(*FDisplay, FBackend->XWindow(window)), "gl-top") << "kept across the re-creation";

  GLint depthBits = 0;
  // GL_DEPTH_BITS, display lists and glBegin are gone from core profiles, so this part needs a
  // legacy or compatibility context.
  glGetIntegerv(GL_DEPTH_BITS, &depthBits);
  EXPECT_GE(depthBits, 16);

  // A display list of fixed-function drawing: a green square over the red clear colour.
  const GLuint list = glGenLists(1);
  ASSERT_NE(list, 0u);
  glNewList(list, GL_COMPILE);
  glColor3f(0, 1, 0);
  glBegin(GL_QUADS);
  glVertex2f(-0.5f, -0.5f);
  glVertex2f(0.5f, -0.5f);
  glVertex2f(0.5f, 0.5f);
  glVertex2f(-0.5f, 0.5f);
  glEnd();
  glEndList();
  glViewport(0, 0, 160, 120);
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glCallList(list);
  // GL keeps an error until it is read, so this one check covers the calls since the context
  // became current.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  ASSERT_TRUE(FBackend->SwapBuffers(FDC));
  glFinish();
  XSync(FBackend->XDisplay(), False);

  const auto shot = x11test::CaptureWindow(*FDisplay, FBackend->XWindow(window));
  // With identity matrices the square's ±0.5 covers the middle half of the 160 x 120 viewport: x
  // 40 to 120, y 30 to 90. The first region ends at (32, 22), outside it; the second spans x 50 to
  // 110 and y 40 to 80, inside it.
  EXPECT_TRUE(x11test::RegionHasColour(shot, TRect::FromBounds(2, 2, 30, 20), 0xFF0000, 4, "clear-colour"));
  EXPECT_TRUE(x11test::RegionHasColour(shot, TRect::FromBounds(50, 40, 60, 40), 0x00FF00, 4, "display-list"));

  EXPECT_TRUE(FBackend->MakeCurrent(0, 0));
  EXPECT_EQ(glXGetCurrentContext(), nullptr);
  EXPECT_TRUE(FBackend->DeleteContext(FRC));
  EXPECT_TRUE(FBackend->ReleaseDC(window, FDC));
}

// The limit belongs to the window and not to the DC, so a second DC of the same window is refused
// as well. Choosing changes nothing and may be repeated.
TEST_F(GLContextTest, APixelFormatIsSetOnlyOnce) {
  const TNativeWindow window = FBackend->CreateWindow(0, TRect::FromBounds(0, 0, 50, 50));
  const TDCHandle dc = FBackend->GetDC(window);
  const int format = FBackend->ChoosePixelFormat(dc, ViewerPixelFormat());
  ASSERT_GT(format, 0);
  EXPECT_EQ(FBackend->ChoosePixelFormat(dc, ViewerPixelFormat()), format) << "choosing twice is fine";
  ASSERT_TRUE(FBackend->SetPixelFormat(dc, format, ViewerPixelFormat()));
  EXPECT_FALSE(FBackend->SetPixelFormat(dc, format, ViewerPixelFormat()));
  EXPECT_FALSE(FBackend->SetPixelFormat(FBackend->GetDC(window), format, ViewerPixelFormat())) << "whatever the DC";
}

// Each misuse must show in the return value alone, 0 or false; TearDown adds that none of them may
// raise an X error.
TEST_F(GLContextTest, CallsOutOfOrderFailWithoutHarm) {
  const TNativeWindow window = FBackend->CreateWindow(0, TRect::FromBounds(0, 0, 50, 50));
  const TNativeWindow other = FBackend->CreateWindow(0, TRect::FromBounds(0, 0, 50, 50));
  const TDCHandle dc = FBackend->GetDC(window);
  EXPECT_EQ(FBackend->GetDC(12345), 0u) << "no such window";
  EXPECT_EQ(FBackend->ChoosePixelFormat(0, ViewerPixelFormat()), 0);
  EXPECT_FALSE(FBackend->SetPixelFormat(dc, 0, ViewerPixelFormat()));
  // Formats are numbered from 1, so both 0 and a number far beyond the server's list are refused.
  EXPECT_FALSE(FBackend->SetPixelFormat(dc, 1 << 20, ViewerPixelFormat()));
  EXPECT_EQ(FBackend->CreateContext(dc), 0u) << "no pixel format yet";
  EXPECT_FALSE(FBackend->SwapBuffers(dc));
  EXPECT_FALSE(FBackend->MakeCurrent(dc, 99));
  EXPECT_FALSE(FBackend->DeleteContext(99));
  EXPECT_TRUE(FBackend->MakeCurrent(0, 0)) << "nothing current is always possible";
  EXPECT_FALSE(FBackend->ReleaseDC(other, dc)) << "not this window's DC";
  EXPECT_TRUE(FBackend->ReleaseDC(window, dc));
  EXPECT_FALSE(FBackend->ReleaseDC(window, dc)) << "released already";
}

TEST_F(GLContextTest, DeletingTheCurrentContextUnbindsItFirst) {
  const TNativeWindow window = FBackend->CreateWindow(0, TRect::FromBounds(0, 0, 50, 50));
  MakeGLWindow(window);
  EXPECT_NE(glXGetCurrentContext(), nullptr);
  // GLX only marks a context for destruction while it is current, so the backend has to unbind it
  // for the context to go at once. The handle is dead afterwards, though FDC is not released.
  EXPECT_TRUE(FBackend->DeleteContext(FRC));
  EXPECT_EQ(glXGetCurrentContext(), nullptr);
  EXPECT_FALSE(FBackend->MakeCurrent(FDC, FRC)) << "deleted";
}

TEST_F(GLContextTest, AChildKeepsItsIdParentChildrenAndEventsWhenItGetsAFormat) {
  const TNativeWindow top = ShowTopLevel(TRect::FromBounds(300, 200, 200, 160), "gl-child");
  const TNativeWindow panel = FBackend->CreateWindow(top, TRect::FromBounds(20, 30, 120, 100));
  const TNativeWindow inner = FBackend->CreateWindow(panel, TRect::FromBounds(5, 5, 20, 20));
  // The inner window exists and is shown before the panel gets its format, so it has to be moved
  // over to the panel's replacement window.
  FBackend->ShowWindow(inner, true);
  const TNativeWindow sibling = FBackend->CreateWindow(top, TRect::FromBounds(100, 100, 40, 40));
  FBackend->ShowWindow(sibling, true);
  // Read before MakeGLWindow, since the same panel id maps to another X window afterwards.
  const Window before = FBackend->XWindow(panel);

  MakeGLWindow(panel);
  FBackend->ShowWindow(panel, true);
  const Window after = FBackend->XWindow(panel);
  ASSERT_TRUE(x11test::WaitForViewable(*FDisplay, after));

  auto children = x11test::ChildWindows(*FDisplay, FBackend->XWindow(top));
  EXPECT_EQ(std::find(children.begin(), children.end(), before), children.end()) << "the old window is gone";
  ASSERT_EQ(children.size(), 2u);
  // The list runs from the bottom of the stack to the top. A replacement simply created anew would
  // land above the sibling, at index 1.
  EXPECT_EQ(children[0], after) << "still below the sibling created after it";
  EXPECT_EQ(children[1], FBackend->XWindow(sibling));
  EXPECT_EQ(x11test::ChildWindows(*FDisplay, after), std::vector<Window>{FBackend->XWindow(inner)});

  ClearAndSwap(0, 0, 1);
  const auto shot = x11test::CaptureWindow(*FDisplay, FBackend->XWindow(top));
  // The region starts at (60, 70) in the top-level window, which is (40, 40) in the panel. That is
  // clear of the inner window, which ends at 25, and of the sibling, which starts at 100.
  EXPECT_TRUE(x11test::RegionHasColour(shot, TRect::FromBounds(20 + 40, 30 + 40, 20, 20), 0x0000FF, 4, "gl-panel"));

  x11test::MovePointer(*FDisplay, 0, 0);
  Settle();
  // The panel's corner is at (320, 230) on the screen, so the pointer at (370, 290) must be
  // reported as (50, 60) in the panel, under its unchanged id.
  x11test::MovePointer(*FDisplay, 300 + 20 + 50, 200 + 30 + 60);
  const auto move = WaitFor([](const TRecordedInput& i) { return i.Kind == TRecordedInput::Moved; });
  ASSERT_TRUE(move);
  EXPECT_EQ(move->Native, panel);
  EXPECT_EQ((TPoint{move->X, move->Y}), (TPoint{50, 60}));
}

// The context outlives its window: it is only unbound, and its handle can still be deleted.
TEST_F(GLContextTest, DestroyingTheWindowOfTheCurrentContextUnbindsIt) {
  const TNativeWindow window = FBackend->CreateWindow(0, TRect::FromBounds(0, 0, 50, 50));
  MakeGLWindow(window);
  FBackend->DestroyWindow(window);
  EXPECT_EQ(glXGetCurrentContext(), nullptr);
  EXPECT_TRUE(FBackend->DeleteContext(FRC));
}

}  // namespace
}  // namespace tk
