// SPDX-License-Identifier: MIT
// GoogleTest before Xlib: X.h defines macros (None, Bool) that clash with its names.
#include <gtest/gtest.h>

#include <X11/Xproto.h>
#include <X11/extensions/Xrender.h>

#include <memory>

#include "toolkit/x11/X11Errors.h"

namespace tk {
namespace {

// A window id that no client has created.
constexpr Window kNoWindow = 0x1FFFFFFF;

// Provokes X errors on purpose, by naming resources that do not exist, and checks how TXErrorTrap
// and TXErrorHandler report them. The fixture opens a fresh connection for each test and installs
// a handler on it; a test then either sets a trap and asks Check, or lets the error reach the
// handler and reads LastError. Requests without a reply fail only later, so the untrapped cases
// call XSync before looking.
class X11ErrorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FDisplay = XOpenDisplay(nullptr);
    ASSERT_NE(FDisplay, nullptr) << "these tests need an X server in DISPLAY";
    FHandler = std::make_unique<TXErrorHandler>(FDisplay);
  }
  void TearDown() override {
    FHandler.reset();
    // GoogleTest runs TearDown even when the assertion in SetUp failed, and the display is null
    // then.
    if (FDisplay) XCloseDisplay(FDisplay);
  }
  Display* FDisplay = nullptr;
  std::unique_ptr<TXErrorHandler> FHandler;
};

TEST_F(X11ErrorsTest, ATrapCatchesTheErrorWithItsRequest) {
  TXErrorTrap trap(FDisplay);
  Window root = None;
  int x = 0, y = 0;
  unsigned w = 0, h = 0, border = 0, depth = 0;
  XGetGeometry(FDisplay, kNoWindow, &root, &x, &y, &w, &h, &border, &depth);
  const auto& error = trap.Check();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->ErrorCode, BadDrawable);
  EXPECT_EQ(error->RequestCode, X_GetGeometry);
  EXPECT_EQ(error->ResourceId, kNoWindow);
  // A core request has no minor code, hence the 0 after the major code 14.
  EXPECT_NE(error->Text.find("in X_GetGeometry (request 14.0)"), std::string::npos) << error->Text;
}

TEST_F(X11ErrorsTest, AnUntrappedErrorIsRecordedAndTheProgramGoesOn) {
  XMapWindow(FDisplay, kNoWindow);
  XSync(FDisplay, False);
  const auto error = TXErrorHandler::LastError();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->ErrorCode, BadWindow);
  EXPECT_EQ(error->RequestCode, X_MapWindow);
  EXPECT_NE(error->Text.find("X_MapWindow"), std::string::npos) << error->Text;
}

TEST(X11ErrorsPrefixTest, AnUntrappedErrorIsWrittenAfterTheProgramNameOfItsDisplay) {
  struct Case {
    const char* ProgramName;
    const char* Start;
  };
  // With an empty program name the separating colon goes too, so the line starts right at "X
  // error".
  for (const Case c : {Case{"relief3d", "relief3d: X error: BadWindow"}, Case{"", "X error: BadWindow"}}) {
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr) << "these tests need an X server in DISPLAY";
    {
      // The inner block ends the handler's life before its display is closed.
      TXErrorHandler handler(display, c.ProgramName);
      ::testing::internal::CaptureStderr();
      XMapWindow(display, kNoWindow);
      XSync(display, False);
      // Searching backwards from position 0 can match only at the start, so a result of 0 means
      // "begins with".
      EXPECT_EQ(::testing::internal::GetCapturedStderr().rfind(c.Start, 0), 0u) << c.Start;
    }
    XCloseDisplay(display);
  }
}

TEST_F(X11ErrorsTest, TheInnermostTrapGetsTheErrorAndAnOuterOneNone) {
  TXErrorTrap outer(FDisplay);
  {
    TXErrorTrap inner(FDisplay);
    XUnmapWindow(FDisplay, kNoWindow);
    ASSERT_TRUE(inner.Check());
    // Asking a second time still gives the same error; Check does not use it up.
    EXPECT_EQ(inner.Check()->RequestCode, X_UnmapWindow);
  }
  EXPECT_FALSE(outer.Check());
}

TEST_F(X11ErrorsTest, AnExtensionRequestIsNamedByItsExtension) {
  TXErrorTrap trap(FDisplay);
  XRenderFreePicture(FDisplay, 0x1FFFFFFF);
  const auto& error = trap.Check();
  ASSERT_TRUE(error);
  int major = 0, event = 0, base = 0;
  // The server assigns an extension's major code at run time, so the expected value has to be
  // asked for.
  ASSERT_TRUE(XQueryExtension(FDisplay, "RENDER", &major, &event, &base));
  EXPECT_EQ(error->RequestCode, major);
  EXPECT_EQ(error->MinorCode, 7);  // RenderFreePicture
  EXPECT_NE(error->Text.find("in RenderFreePicture"), std::string::npos) << error->Text;
}

}  // namespace
}  // namespace tk
