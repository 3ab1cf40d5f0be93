// SPDX-License-Identifier: MIT
// The viewer where the platform fails it: an X server that offers no OpenGL, and an X server
// that dies under it. Each test runs an X server of its own.
// GoogleTest before Xlib: X.h defines macros (None, Bool) that clash with its names.
#include <gtest/gtest.h>

#include <sstream>

#include "support/x11test/ImageCompare.h"
#include "support/x11test/PointerInput.h"
#include "support/x11test/PrivateServer.h"
#include "support/x11test/WindowQueries.h"
#include "tests/e2e/ViewerTest.h"

namespace e2e {
namespace {

constexpr const char* kNoContext = "relief3d: no OpenGL rendering context could be made: ";
constexpr const char* kLostServer = "relief3d: lost the connection to the X server \"";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Starts the test's own server before ViewerTest connects to the one DISPLAY names.
class OwnServer {
 protected:
  explicit OwnServer(const std::vector<std::string>& arguments) : FServer(arguments) {}
  x11test::PrivateServer FServer;
};

class NoOpenGLViewerTest : public OwnServer, public ViewerTest {
 protected:
  NoOpenGLViewerTest() : OwnServer({"-screen", "0", "1280x1024x24", "-extension", "GLX"}) {}
};

TEST_F(NoOpenGLViewerTest, OpensWithABlackDisplayAWorkingToolbarAndOneLineThatSaysWhy) {
  ASSERT_NO_FATAL_FAILURE(Start(RELIEF3D, Scene::kNone, /*collectErrors=*/true));
  EXPECT_EQ(FClient, (tk::TSize{392, 373}));
  EXPECT_TRUE(Pictures().Shows(FStart, "", "start"));
  ExpectFramedDisplay(FStart, "start");
  EXPECT_TRUE(x11test::RegionHasColour(FStart, Drawing(), tk::clBlack, 0, "display"));

  // A held repeat button acts at its first tick, and shows so by going out under the pointer.
  ASSERT_NO_FATAL_FAILURE(HoverButton("Image3CenterTop"));
  x11test::PressButton(FDisplay);
  bool acted = false;
  tk::TBitmap shot = WaitForPicture([&](const auto& s) { return Pictures().LitButton(s) == ""; }, acted, 5s);
  x11test::ReleaseButton(FDisplay);
  EXPECT_TRUE(acted) << "holding + did not act: " << Pictures().Shows(shot, "", "held").message();
  ASSERT_NO_FATAL_FAILURE(Sync());
  // So does reset, on a click.
  ASSERT_NO_FATAL_FAILURE(HoverButton("Image2Center"));
  x11test::PressButton(FDisplay);
  x11test::ReleaseButton(FDisplay);
  shot = WaitForPicture([&](const auto& s) { return Pictures().LitButton(s) == ""; }, acted, 5s);
  EXPECT_TRUE(acted) << "a click on reset did not act: " << Pictures().Shows(shot, "", "clicked").message();
  EXPECT_TRUE(x11test::RegionHasColour(shot, Drawing(), tk::clBlack, 0, "display-after"));

  EXPECT_EQ(FViewer->Close(), 0);
  const std::vector<std::string> lines = Lines(FViewer->Errors());
  ASSERT_EQ(lines.size(), 1u) << FViewer->Errors();
  EXPECT_EQ(lines[0], std::string(kNoContext) + "the X server has no GLX extension");
}

// An 8-bit screen: Xvfb offers no GLX there either, and its colours are not the pictures'
// own, so the toolbar is judged by what changes under the pointer.
class EightBitViewerTest : public OwnServer, public testing::Test {
 protected:
  EightBitViewerTest() : OwnServer({"-screen", "0", "640x480x8"}) {}
};

TEST_F(EightBitViewerTest, OpensAndItsButtonsLightWithOneLineThatSaysWhyThereIsNoOpenGL) {
  const harness::ToolbarPictures pictures;
  x11test::TestDisplay display;
  harness::Session viewer(display, RELIEF3D, harness::ViewerDesign().Title(), /*collectErrors=*/true);
  ASSERT_TRUE(viewer.WaitForMainWindow()) << "no window titled with the viewer's title was shown";
  EXPECT_EQ(viewer.ClientSize(), (tk::TSize{392, 373}));
  const tk::TRect button = pictures.Bounds("Image2Center", 392);
  // Settled: the toolbar painted (its background between the logo and the pads is no longer
  // black), and two captures in a row agree.
  tk::TBitmap before, last;
  const bool settled = x11test::WaitUntil(
      [&] {
        before = viewer.Capture();
        const bool same = before.Width() > 105 && before.Pixel(105, 44) != tk::clBlack && before == last;
        last = before;
        return same;
      },
      10s);
  ASSERT_TRUE(settled) << "the toolbar was not painted";
  viewer.MovePointer(pictures.Centre("Image2Center", 392));
  const bool lit = x11test::WaitUntil(
      [&] { return x11test::CompareRegion(viewer.Capture(), before, button, 0).Mismatches > 0; }, 5s);
  EXPECT_TRUE(lit) << "the reset button did not light";
  if (!lit) x11test::SaveFailureImages("eight-bit", viewer.Capture(), &before);
  viewer.MovePointer(pictures.Centre("ImageLogo", 392));
  const bool out = x11test::WaitUntil(
      [&] { return x11test::CompareRegion(viewer.Capture(), before, button, 0).Mismatches == 0; }, 5s);
  EXPECT_TRUE(out) << "the reset button did not go out";

  EXPECT_EQ(viewer.Close(), 0);
  const std::vector<std::string> lines = Lines(viewer.Errors());
  ASSERT_EQ(lines.size(), 1u) << viewer.Errors();
  EXPECT_EQ(lines[0].rfind(kNoContext, 0), 0u) << lines[0];
}

// Killing the server: while the viewer waits for events, and while it draws the repeats of a
// held button.
struct LossCase {
  const char* Name;
  bool Holding;
};

class LostServerTest : public testing::TestWithParam<LossCase> {};

TEST_P(LostServerTest, EndsTheViewerWithOneLineAndAFailureStatus) {
  x11test::PrivateServer server({"-screen", "0", "1280x1024x24", "+extension", "GLX"});
  x11test::ChildProcess viewer(RELIEF3D, {}, /*collectErrors=*/true);
  {
    x11test::TestDisplay display;
    const Window window = x11test::FindWindowByName(display, harness::ViewerDesign().Title(), 20s);
    ASSERT_NE(window, static_cast<Window>(None)) << "no viewer window";
    ASSERT_TRUE(x11test::WaitForViewable(display, window));
    if (GetParam().Holding) {
      const tk::TPoint plus = harness::ViewerDesign().Centre("Image3CenterTop", 392);
      x11test::MovePointerTo(display, window, plus.X, plus.Y);
      x11test::PressButton(display);
    }
    XSync(display, False);
  }  // the test's own connection goes first: losing it would end the test as well
  server.Kill();
  const std::optional<int> status = viewer.WaitForExit(10s);
  ASSERT_TRUE(status) << "the viewer outlived its server";
  EXPECT_NE(*status, 0);
  EXPECT_LT(*status, 128) << "ended by a signal, not by itself";
  const std::vector<std::string> lines = Lines(viewer.Errors());
  ASSERT_EQ(lines.size(), 1u) << viewer.Errors();
  EXPECT_EQ(lines[0].rfind(kLostServer + server.Name() + "\"", 0), 0u) << lines[0];
}

const LossCase kLossCases[] = {{"Waiting", false}, {"Repeating", true}};

INSTANTIATE_TEST_SUITE_P(Cases, LostServerTest, testing::ValuesIn(kLossCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace e2e
