// SPDX-License-Identifier: MIT
#include "tests/e2e/ViewerTest.h"

#include "tests/e2e/WindowManagerEnvironment.h"

#include <thread>

#include "support/x11test/ImageCompare.h"
#include "support/x11test/PointerInput.h"
#include "support/x11test/WindowQueries.h"

namespace e2e {

namespace {

// Test fixture that starts a viewer, acts on it with the pointer and judges the result from screen
// captures. Start must run first: it creates the session and records the first settled picture and
// the client size that the other methods use. LeaveButtons and HoverButton move the pointer and
// wait until the toolbar shows the effect; Sync and Hold are built on them. WaitForPicture is the
// polling loop beneath these waits, and SameDrawing limits comparisons to the drawing, so toolbar
// changes do not count.
constexpr auto kRepeatInterval = 30ms;
constexpr auto kPointerTimeout = 5s;
const char* const kSyncButton = "Image1Top";

}  // namespace

ViewerTest::~ViewerTest() {
  Window root = None, child = None;
  int rootX = 0, rootY = 0, x = 0, y = 0;
  unsigned mask = 0;
  // A failed assertion can end a test between press and release. The server is asked which buttons
  // are still down, so none stays held for whatever runs next.
  XQueryPointer(FDisplay, FDisplay.Root(), &root, &child, &rootX, &rootY, &x, &y, &mask);
  for (unsigned button : {1u, 2u, 3u}) {
    // The X button masks are consecutive bits, so shifting Button1Mask by 2 gives the mask of
    // button 3.
    if (mask & (Button1Mask << (button - 1))) x11test::ReleaseButton(FDisplay, button);
  }
}

const harness::ToolbarPictures& ViewerTest::Pictures() {
  // Built on the first call and shared by every test in the process, so the picture files are read
  // only once.
  static const harness::ToolbarPictures pictures;
  return pictures;
}

void ViewerTest::Start(const std::string& executable, Scene scene, bool collectErrors) {
  if (const auto& why = WindowManagerMissing()) GTEST_SKIP() << *why;
  // Set before the first capture, because CaptureComplete reads it to decide whether a map must be
  // visible.
  FScene = scene;
  FViewer = std::make_unique<harness::Session>(FDisplay, executable, harness::ViewerDesign().Title(), collectErrors);
  ASSERT_TRUE(FViewer->WaitForMainWindow()) << "no window titled with the viewer's title was shown";
  bool settled = false;
  FStart = CaptureComplete(settled);
  // Taken before the assertion on settled, from the last capture whether or not it was complete.
  FClient = {FStart.Width(), FStart.Height()};
  ASSERT_TRUE(settled) << "the window's picture did not settle complete: "
                       << Pictures().Shows(FStart, "", "unsettled").message();
}

tk::TBitmap ViewerTest::CaptureComplete(bool& settled) {
  return harness::CaptureComplete(*FViewer, Pictures(), FScene == Scene::kMap, settled);
}

void ViewerTest::LeaveButtons() {
  // The logo is a resting place inside the window that is not a button.
  FViewer->MovePointer(Pictures().Centre("ImageLogo", FClient.Width));
  bool unlit = false;
  const tk::TBitmap shot =
      WaitForPicture([&](const auto& s) { return Pictures().LitButton(s) == ""; }, unlit, kPointerTimeout);
  ASSERT_TRUE(unlit) << Pictures().Shows(shot, "", "leaving").message();
}

void ViewerTest::HoverButton(const std::string& button) {
  // Starting from an unlit toolbar ensures that the light seen below comes from this move, even
  // when the pointer was already on the button.
  ASSERT_NO_FATAL_FAILURE(LeaveButtons());
  FViewer->MovePointer(Pictures().Centre(button, FClient.Width));
  bool lit = false;
  const tk::TBitmap shot =
      WaitForPicture([&](const auto& s) { return Pictures().LitButton(s) == button; }, lit, kPointerTimeout);
  ASSERT_TRUE(lit) << button << " did not light alone: " << Pictures().Shows(shot, button, "hover").message();
}

// Events reach the viewer in order, so once it has shown this button lit and then unlit, it has
// also taken the input sent before.
void ViewerTest::Sync() {
  ASSERT_NO_FATAL_FAILURE(HoverButton(kSyncButton));
  ASSERT_NO_FATAL_FAILURE(LeaveButtons());
}

// Ten repeat intervals, 300 ms: long enough for a repeat that is still running to show itself.
void ViewerTest::QuietPeriod() { std::this_thread::sleep_for(10 * kRepeatInterval); }

void ViewerTest::Hold(const std::string& button, std::chrono::milliseconds atLeast) {
  ASSERT_NO_FATAL_FAILURE(HoverButton(button));
  const tk::TBitmap before = FViewer->Capture();
  const auto pressed = std::chrono::steady_clock::now();
  x11test::PressButton(FDisplay);
  bool changed = false;
  WaitForPicture([&](const auto& s) { return !SameDrawing(s, before); }, changed);
  // The time counts from just before the press. If the drawing took longer than atLeast to change,
  // this returns at once, so the release never comes before the wait for a change has ended.
  std::this_thread::sleep_until(pressed + atLeast);
  // Released before the assertion, so a hold that changed nothing does not leave the button down.
  x11test::ReleaseButton(FDisplay);
  ASSERT_TRUE(changed) << "holding " << button << " changed nothing";
  // The button went out with the first action; a move within it lights it again once the viewer
  // has handled the release. Leaving it would stop repeats by itself and hide that they go on.
  const tk::TPoint centre = Pictures().Centre(button, FClient.Width);
  FViewer->MovePointer({centre.X + 1, centre.Y});
  bool lit = false;
  WaitForPicture([&](const auto& s) { return Pictures().LitButton(s) == button; }, lit, kPointerTimeout);
  ASSERT_TRUE(lit) << button << " did not light again after the release";
}

tk::TBitmap ViewerTest::WaitForPicture(const std::function<bool(const tk::TBitmap&)>& condition, bool& met,
                                       std::chrono::milliseconds timeout) {
  tk::TBitmap shot;
  met = x11test::WaitUntil(
      [&] {
        shot = FViewer->Capture();
        // The condition never sees an empty capture. On a timeout the last capture is still
        // returned, so callers can describe it in their failure message.
        return !shot.Empty() && condition(shot);
      },
      timeout);
  return shot;
}

bool ViewerTest::SameDrawing(const tk::TBitmap& a, const tk::TBitmap& b) const {
  return x11test::CompareRegion(a, b, Drawing(), 0).Mismatches == 0;
}

::testing::AssertionResult ViewerTest::DrawingMatches(const tk::TBitmap& shot, const tk::TBitmap& expected,
                                                      std::string_view name) const {
  // The same exact comparison as SameDrawing, but with a named result for reporting; SameDrawing
  // suits polling, where a mismatch is expected.
  return x11test::RegionMatches(shot, expected, Drawing(), 0, name);
}

void ViewerTest::ExpectFramedDisplay(const tk::TBitmap& shot, std::string_view name) {
  // The corners belong to either edge; the edges between them are what make the frame sunken.
  const tk::TRect panel = harness::ViewerDesign().DisplayPanel({shot.Width(), shot.Height()});
  const std::string n(name);
  // Each edge is a strip one pixel thick without its corners: for a panel {0, 89, 392, 400} the
  // top one is {1, 89, 391, 90}. EXPECT lets one run report every wrong edge.
  EXPECT_TRUE(x11test::RegionHasColour(shot, {panel.Left + 1, panel.Top, panel.Right - 1, panel.Top + 1},
                                       tk::clBtnShadow, 0, n + "-frame-top"));
  EXPECT_TRUE(x11test::RegionHasColour(shot, {panel.Left, panel.Top + 1, panel.Left + 1, panel.Bottom - 1},
                                       tk::clBtnShadow, 0, n + "-frame-left"));
  EXPECT_TRUE(x11test::RegionHasColour(shot, {panel.Left + 1, panel.Bottom - 1, panel.Right - 1, panel.Bottom},
                                       tk::clBtnHighlight, 0, n + "-frame-bottom"));
  EXPECT_TRUE(x11test::RegionHasColour(shot, {panel.Right - 1, panel.Top + 1, panel.Right, panel.Bottom - 1},
                                       tk::clBtnHighlight, 0, n + "-frame-right"));
  // This asks the running viewer rather than the capture, so the window must still be open.
  EXPECT_NE(FViewer->DrawingWindow(), None) << "no drawing window lies exactly inside the frame";
}

}  // namespace e2e
