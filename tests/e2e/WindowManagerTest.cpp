// SPDX-License-Identifier: MIT
// The viewer under a real reparenting window manager, openbox, on an X server of the test's
// own: the frame, not only the client, is centred; maximising gives at most the largest size;
// the size limits hold. Skipped, with the reason, only where openbox cannot start.
// GoogleTest before Xlib: X.h defines macros (None, Bool) that clash with its names.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/x11test/ImageCompare.h"
#include "support/x11test/PrivateServer.h"
#include "support/x11test/WindowQueries.h"
#include "tests/e2e/ViewerTest.h"

namespace e2e {
namespace {

const std::vector<std::string> kScreen = {"-screen", "0", "1280x1024x24", "+extension", "GLX"};
const tk::TSize kDesignClient{400 - 8, 400 - 27};
const tk::TSize kLargestClient{800 - 8, 600 - 27};

// Starts the test's own server before ViewerTest connects to the one DISPLAY names.
class OwnServer {
 protected:
  OwnServer() : FServer(kScreen) {}
  x11test::PrivateServer FServer;
};

class UnderOpenboxTest : public OwnServer, public ViewerTest {
 protected:
  void SetUp() override {
    if (const auto why = FServer.StartWindowManager("openbox")) GTEST_SKIP() << "openbox cannot start: " << *why;
    ASSERT_NO_FATAL_FAILURE(Start(RELIEF3D));
  }
  void TearDown() override {
    if (FViewer && FViewer->MainWindow() != None) {
      EXPECT_EQ(FViewer->Close(), 0);
    }
  }

  // The manager's frame: the child of the root that holds the client.
  std::optional<x11test::WindowGeometry> Frame() {
    Window w = FViewer->MainWindow();
    for (;;) {
      Window root = None, parent = None, *children = nullptr;
      unsigned count = 0;
      if (!XQueryTree(FDisplay, w, &root, &parent, &children, &count)) return std::nullopt;
      if (children) XFree(children);
      if (parent == root || parent == None) break;
      w = parent;
    }
    if (w == FViewer->MainWindow()) return std::nullopt;  // not reparented: no frame
    return x11test::QueryGeometry(FDisplay, w);
  }

  // Waits until the window shows the toolbar, the frame and the map at `client`.
  void ExpectCompleteAt(tk::TSize client, std::string_view name) {
    EXPECT_TRUE(x11test::WaitUntil([&] { return FViewer->ClientSize() == client; }, 5s))
        << "the client stays " << FViewer->ClientSize().Width << " x " << FViewer->ClientSize().Height;
    bool settled = false;
    const tk::TBitmap shot = CaptureComplete(settled);
    FClient = {shot.Width(), shot.Height()};
    EXPECT_EQ(FClient, client);
    EXPECT_TRUE(settled) << "the toolbar, the frame and the map did not all show";
    EXPECT_TRUE(Pictures().Shows(shot, "", name));
  }

  void SendState(bool add, const char* first, const char* second) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = FViewer->MainWindow();
    e.xclient.message_type = XInternAtom(FDisplay, "_NET_WM_STATE", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = add ? 1 : 0;
    e.xclient.data.l[1] = static_cast<long>(XInternAtom(FDisplay, first, False));
    e.xclient.data.l[2] = static_cast<long>(XInternAtom(FDisplay, second, False));
    e.xclient.data.l[3] = 1;  // from an application
    XSendEvent(FDisplay, FDisplay.Root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XSync(FDisplay, False);
  }
};

TEST_F(UnderOpenboxTest, TheFrameIsCentredOnTheScreenWithinAPixel) {
  EXPECT_EQ(FClient, kDesignClient);
  const auto frame = Frame();
  ASSERT_TRUE(frame) << "openbox did not frame the window";
  const int dx = 2 * frame->X + frame->Width - FDisplay.ScreenWidth();
  const int dy = 2 * frame->Y + frame->Height - FDisplay.ScreenHeight();
  EXPECT_LE(std::abs(dx), 2) << "frame at x " << frame->X << ", " << frame->Width << " wide";
  EXPECT_LE(std::abs(dy), 2) << "frame at y " << frame->Y << ", " << frame->Height << " high";
}

TEST_F(UnderOpenboxTest, MaximisingGivesTheLargestSizeAndRestoringTheFirst) {
  SendState(true, "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ");
  ExpectCompleteAt(kLargestClient, "maximised");
  SendState(false, "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ");
  ExpectCompleteAt(kDesignClient, "restored");
}

struct SizeCase {
  const char* Name;
  tk::TSize Asked, Got;
};

class UnderOpenboxSizeTest : public UnderOpenboxTest, public testing::WithParamInterface<SizeCase> {};

TEST_P(UnderOpenboxSizeTest, ResizingStaysWithinTheLimits) {
  const SizeCase& c = GetParam();
  // As a user's drag reaches the manager: a request it checks against the size hints.
  XResizeWindow(FDisplay, FViewer->MainWindow(), static_cast<unsigned>(c.Asked.Width),
                static_cast<unsigned>(c.Asked.Height));
  XSync(FDisplay, False);
  ExpectCompleteAt(c.Got, c.Name);
}

const SizeCase kSizeCases[] = {
    {"TooLarge", {1000, 1000}, kLargestClient},
    {"TooSmall", {100, 100}, kDesignClient},
    {"Between", {600 - 8, 500 - 27}, {600 - 8, 500 - 27}},
};

INSTANTIATE_TEST_SUITE_P(Sizes, UnderOpenboxSizeTest, testing::ValuesIn(kSizeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace e2e
