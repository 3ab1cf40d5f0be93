// SPDX-License-Identifier: MIT
// What the viewer's end-to-end tests share: the connection to the test server, the toolbar
// rebuilt from its pictures, one run of a viewer, and pointer moves that wait for what they
// cause, so that no test depends on the machine's speed.
#pragma once

// GoogleTest before Xlib: X.h defines macros (None, Bool) that clash with its names.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "support/viewer/CompletePicture.h"
#include "support/viewer/MainWindowDesign.h"
#include "support/viewer/Session.h"
#include "support/viewer/ToolbarPictures.h"

namespace e2e {

using namespace std::chrono_literals;

class ViewerTest : public ::testing::Test {
 protected:
  ~ViewerTest() override;  // lets go of any mouse button a failed test left held

  enum class Scene { kMap, kNone };  // what the viewer embeds: the drawing shows a map, or stays black

  // Starts the viewer and waits for its window's first complete picture, FStart. Fails fatally
  // when there is none: call it inside ASSERT_NO_FATAL_FAILURE; skips the test (check
  // IsSkipped()) when the run's window manager did not start. With `collectErrors` the
  // viewer's standard error is kept (FViewer->Process().Errors()).
  void Start(const std::string& executable, Scene scene = Scene::kMap, bool collectErrors = false);
  // Waits until the window shows the toolbar with no button lit, the display's frame and, with a
  // scene, the map, and nothing changes any more.
  tk::TBitmap CaptureComplete(bool& settled);

  // Moves the pointer to the logo, where nothing reacts, waits until no button is lit, then
  // onto the button's centre and waits until it alone is lit.
  void HoverButton(const std::string& button);
  void LeaveButtons();  // to the logo; waits until no button is lit
  // Returns once the viewer has handled every event sent to it so far: a button lights and
  // goes out again, and the viewer handles events in order.
  void Sync();
  // Waits about ten intervals of the repeat timer: that nothing happens can only be seen over time.
  static void QuietPeriod();

  // Holds the primary button on `button` until the drawing has changed and at least `atLeast`
  // has passed, lets go, and waits until the viewer has handled the release; the pointer stays
  // on the button, lit.
  void Hold(const std::string& button, std::chrono::milliseconds atLeast = 0ms);

  // Captures until `condition` holds; returns the last capture. `met` tells whether it did.
  tk::TBitmap WaitForPicture(const std::function<bool(const tk::TBitmap&)>& condition, bool& met,
                             std::chrono::milliseconds timeout = 10s);
  bool SameDrawing(const tk::TBitmap& a, const tk::TBitmap& b) const;
  ::testing::AssertionResult DrawingMatches(const tk::TBitmap& shot, const tk::TBitmap& expected,
                                            std::string_view name) const;
  // The display panel's one-pixel sunken frame, and the drawing window exactly inside it.
  void ExpectFramedDisplay(const tk::TBitmap& shot, std::string_view name);

  tk::TRect Drawing() const { return harness::ViewerDesign().Drawing(FClient); }
  static const harness::ToolbarPictures& Pictures();

  x11test::TestDisplay FDisplay;
  std::unique_ptr<harness::Session> FViewer;
  Scene FScene = Scene::kMap;
  tk::TBitmap FStart;
  tk::TSize FClient;
};

}  // namespace e2e
