// SPDX-License-Identifier: MIT
// The viewer built with a damaged scene and with none: the first ends after an error box
// without ever showing its window, the second works with nothing to show.
// GoogleTest before Xlib: X.h defines macros (None, Bool) that clash with its names.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <algorithm>

#include "support/x11test/DamageCounter.h"
#include "support/x11test/ImageCompare.h"
#include "support/x11test/MapRecorder.h"
#include "support/x11test/PointerInput.h"
#include "support/x11test/Screenshot.h"
#include "support/x11test/WindowMessages.h"
#include "support/x11test/WindowQueries.h"
#include "tests/e2e/ViewerTest.h"

namespace e2e {
namespace {

// The application's title, which the error box carries: the executable's file name.
constexpr const char* kDamagedTitle = "relief3d-damaged";
constexpr tk::TColor kOkFrame = 0x0078D7;  // the frame of the box's default button

tk::TRect ColourBounds(const tk::TBitmap& shot, tk::TColor colour) {
  tk::TRect box;
  for (int y = 0; y < shot.Height(); ++y) {
    for (int x = 0; x < shot.Width(); ++x) {
      if (shot.Pixel(x, y) == colour) box = box.Union(tk::TRect::FromBounds(x, y, 1, 1));
    }
  }
  return box;
}

// A shown box, captured once painted: once its button's frame shows and two captures agree.
tk::TBitmap CapturePaintedBox(x11test::TestDisplay& display, Window box) {
  tk::TBitmap last, shot;
  x11test::WaitUntil(
      [&] {
        shot = x11test::CaptureWindow(display, box);
        const bool same = !ColourBounds(shot, kOkFrame).IsEmpty() && shot == last;
        last = shot;
        return same;
      },
      10s);
  return shot;
}

// How the toolkit shows an exception with an empty message under that title, for comparison.
tk::TBitmap EmptyBoxAsTheToolkitShowsIt(x11test::TestDisplay& display) {
  x11test::ChildProcess probe(MESSAGEBOX_PROBE, {kDamagedTitle, ""});
  const Window box = x11test::FindWindowByName(display, kDamagedTitle, 10s);
  if (box == None || !x11test::WaitForViewable(display, box)) return {};
  tk::TBitmap shot = CapturePaintedBox(display, box);
  x11test::SendKey(display, box, XK_Return);
  if (probe.WaitForExit(10s) != 0) return {};
  return shot;
}

struct AnswerCase {
  const char* Name;
  void (*Answer)(x11test::TestDisplay&, Window box, const tk::TBitmap& shot);
};

const AnswerCase kAnswers[] = {
    {"Enter", [](x11test::TestDisplay& d, Window box, const tk::TBitmap&) { x11test::SendKey(d, box, XK_Return); }},
    {"ClickOnOk",
     [](x11test::TestDisplay& d, Window box, const tk::TBitmap& shot) {
       const tk::TRect ok = ColourBounds(shot, kOkFrame);
       x11test::ClickAt(d, box, (ok.Left + ok.Right) / 2, (ok.Top + ok.Bottom) / 2);
     }},
};

class DamagedSceneViewerTest : public ::testing::TestWithParam<AnswerCase> {
 protected:
  x11test::TestDisplay FDisplay;
};

TEST_P(DamagedSceneViewerTest, ShowsAnErrorBoxWithoutTextNeverMapsTheWindowAndExitsWithZero) {
  const tk::TBitmap reference = EmptyBoxAsTheToolkitShowsIt(FDisplay);
  ASSERT_FALSE(reference.Empty()) << "the toolkit's own box could not be shown";

  x11test::MovePointer(FDisplay, 0, 0);
  x11test::MapRecorder maps(FDisplay);
  x11test::ChildProcess viewer(RELIEF3D_DAMAGED);
  const Window box = x11test::FindWindowByName(FDisplay, kDamagedTitle, 20s);
  ASSERT_NE(box, None) << "no box titled " << kDamagedTitle;
  const auto topLevels = x11test::ChildWindows(FDisplay, FDisplay.Root());
  EXPECT_NE(std::find(topLevels.begin(), topLevels.end(), box), topLevels.end()) << "the box is no top-level window";
  ASSERT_TRUE(x11test::WaitForViewable(FDisplay, box));
  const tk::TBitmap shot = CapturePaintedBox(FDisplay, box);
  ASSERT_EQ((tk::TSize{shot.Width(), shot.Height()}), (tk::TSize{reference.Width(), reference.Height()}));
  EXPECT_TRUE(x11test::RegionMatches(shot, reference, {0, 0, shot.Width(), shot.Height()}, 0, "error-box"))
      << "not the box of an empty message";
  EXPECT_EQ(x11test::FindWindowByName(FDisplay, harness::ViewerDesign().Title(), 0ms), static_cast<Window>(None))
      << "the main window outlived the failed construction";

  GetParam().Answer(FDisplay, box, shot);
  EXPECT_EQ(viewer.WaitForExit(10s), 0);
  for (Window mapped : maps.Mapped()) EXPECT_EQ(mapped, box) << "another window than the box was mapped";
}

INSTANTIATE_TEST_SUITE_P(Answers, DamagedSceneViewerTest, ::testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.Name); });

class SceneLessViewerTest : public ViewerTest {};

TEST_F(SceneLessViewerTest, OpensWithABlackDisplayAndAToolbarThatStillRedraws) {
  ASSERT_NO_FATAL_FAILURE(Start(RELIEF3D_NOSCENE, Scene::kNone));
  EXPECT_EQ(FClient, (tk::TSize{392, 373}));
  EXPECT_TRUE(Pictures().Shows(FStart, "", "start"));
  ExpectFramedDisplay(FStart, "start");
  EXPECT_TRUE(x11test::RegionHasColour(FStart, Drawing(), tk::clBlack, 0, "display"));

  // The buttons light and act; every action draws the empty scene again.
  x11test::DamageCounter frames(FDisplay, FViewer->DrawingWindow());
  ASSERT_NO_FATAL_FAILURE(HoverButton("Image3CenterTop"));
  x11test::PressButton(FDisplay);
  EXPECT_TRUE(x11test::WaitUntil([&] { return frames.Count() > 0; }, 5s)) << "holding + drew nothing";
  x11test::ReleaseButton(FDisplay);
  ASSERT_NO_FATAL_FAILURE(Sync());

  frames.Reset();
  ASSERT_NO_FATAL_FAILURE(HoverButton("Image2Center"));
  x11test::PressButton(FDisplay);
  x11test::ReleaseButton(FDisplay);
  ASSERT_NO_FATAL_FAILURE(Sync());
  EXPECT_GE(frames.Count(), 1) << "a click on reset drew nothing";

  const tk::TBitmap shot = FViewer->Capture();
  EXPECT_TRUE(x11test::RegionHasColour(shot, Drawing(), tk::clBlack, 0, "display-after"));
  EXPECT_EQ(FViewer->Close(), 0);
}

}  // namespace
}  // namespace e2e
