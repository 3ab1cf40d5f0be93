// SPDX-License-Identifier: MIT
// GoogleTest before Xlib: X.h defines macros (None, Bool) that clash with its names.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>

#include "support/x11test/ImageCompare.h"
#include "support/x11test/Screenshot.h"
#include "support/x11test/WindowMessages.h"
#include "support/x11test/WindowQueries.h"
#include "tests/toolkit_x11/BackendFixture.h"
#include "tests/toolkit_x11/CaseName.h"
#include "toolkit/Bitmap.h"
#include "toolkit/x11/X11Errors.h"

namespace tk {
namespace {

using x11test::QueryGeometry;

// Drives the X11 backend's window calls against a live X server and checks what the server and the
// core's input side then see. Requests go out on the backend's own connection, while properties,
// geometry and pixels are read back through FDisplay. An XSync on the backend's connection
// therefore stands between the two, or the reads could still meet the old state. Tests of incoming
// events wait for a matching recorded input instead.
constexpr const char* kCaption =
    "\xD0\xA0\xD0\xB5\xD0\xBB\xD0\xB5\xD1\x84\xD0\xBD\xD0\xB0 \xD0\xBA\xD0\xB0\xD1\x80\xD1\x82\xD0\xB0";

using WindowTest = BackendTest;

TEST_F(WindowTest, ATopLevelWindowCarriesItsTitleClassLimitsAndProtocols) {
  const TNativeWindow window = FBackend->CreateWindow(0, TRect::FromBounds(50, 60, 200, 100));
  FBackend->SetWindowTitle(window, kCaption);
  FBackend->SetSizeLimits(window, {100, 80}, {300, 0});
  FBackend->ShowWindow(window, true);
  XSync(FBackend->XDisplay(), False);

  // Finding the window by its caption already proves that the UTF-8 title arrived; the legacy name
  // is checked separately below.
  const Window xid = x11test::FindWindowByName(*FDisplay, kCaption);
  ASSERT_EQ(xid, FBackend->XWindow(window));
  ASSERT_TRUE(x11test::WaitForViewable(*FDisplay, xid));
  EXPECT_EQ(x11test::WindowLegacyName(*FDisplay, xid), kCaption);
  const auto cls = x11test::WindowClass(*FDisplay, xid);
  EXPECT_EQ(cls.Instance, "relief3d");
  EXPECT_EQ(cls.Class, "relief3d");

  const auto hints = x11test::NormalHints(*FDisplay, xid);
  ASSERT_TRUE(hints);
  // A size hint means something only when its flag is set, so the flags are asserted before the
  // numbers are compared.
  ASSERT_TRUE(hints->flags & PMinSize);
  ASSERT_TRUE(hints->flags & PMaxSize);
  EXPECT_EQ(hints->min_width, 100);
  EXPECT_EQ(hints->min_height, 80);
  EXPECT_EQ(hints->max_width, 300);
  // PMaxSize covers width and height together, so a height without limit cannot be left out once
  // the width has one. The 0 passed to SetSizeLimits has to turn into a very large number here, as
  // a literal 0 would be a limit.
  EXPECT_GE(hints->max_height, 32767) << "no limit on the height";
  EXPECT_TRUE(hints->flags & USPosition);

  const auto protocols = x11test::ReadCardinals(*FDisplay, xid, "WM_PROTOCOLS");
  // Atoms are numbered per server, not per connection, so the one interned here can be compared
  // with those the backend wrote.
  EXPECT_NE(std::find(protocols.begin(), protocols.end(), XInternAtom(*FDisplay, "WM_DELETE_WINDOW", False)),
            protocols.end());

  const auto g = QueryGeometry(*FDisplay, xid);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->X, 50);
  EXPECT_EQ(g->Y, 60);
  EXPECT_EQ(g->Width, 200);
  EXPECT_EQ(g->Height, 100);
}

// The property is one flat list: width, height, then the pixels of each icon in turn. The 2 x 1
// picture gives four values and the 1 x 1 picture three, each pixel with 0xFF put in its top byte.
// The window need not be shown for this.
TEST_F(WindowTest, IconsGoToTheWindowAsOpaqueArgb) {
  const TNativeWindow window = FBackend->CreateWindow(0, TRect::FromBounds(0, 0, 50, 50));
  TBitmap wide(2, 1, 0x112233);
  wide.SetPixel(1, 0, 0x445566);
  const TBitmap dot(1, 1, 0xABCDEF);
  const TBitmap empty;
  // The null and the empty picture must leave no trace, not even a 0 x 0 entry, between the two
  // real ones.
  const TBitmap* icons[] = {&wide, nullptr, &empty, &dot};
  FBackend->SetWindowIcons(window, icons);
  XSync(FBackend->XDisplay(), False);
  EXPECT_EQ(x11test::ReadCardinals(*FDisplay, FBackend->XWindow(window), "_NET_WM_ICON"),
            (std::vector<unsigned long>{2, 1, 0xFF112233, 0xFF445566, 1, 1, 0xFFABCDEF}));
}

TEST_F(WindowTest, PixelsGoOnTheWindowAreaByArea) {
  const TNativeWindow window = ShowTopLevel(TRect::FromBounds(30, 30, 60, 40), "pixels");
  TBitmap pixels(60, 40, 0x102030);
  for (int y = 0; y < 40; ++y) {
    for (int x = 30; x < 60; ++x) pixels.SetPixel(x, y, 0xA0B0C0);
  }
  FBackend->PutPixels(window, pixels, {0, 0, 60, 40});
  XSync(FBackend->XDisplay(), False);
  auto shot = x11test::CaptureWindow(*FDisplay, FBackend->XWindow(window));
  EXPECT_TRUE(x11test::RegionHasColour(shot, {0, 0, 30, 40}, 0x102030, 0, "left"));
  EXPECT_TRUE(x11test::RegionHasColour(shot, {30, 0, 60, 40}, 0xA0B0C0, 0, "right"));

  // The whole buffer turns white but only two areas of it are sent, so any white outside them
  // would mean that PutPixels copied too much.
  pixels.SetSize(60, 40, clWhite);
  FBackend->PutPixels(window, pixels, TRect::FromBounds(10, 10, 20, 10));
  // The area starts at (50, 30) and the buffer ends at (60, 40), so just 10 x 10 pixels of the 100
  // x 100 are left to copy.
  FBackend->PutPixels(window, pixels, TRect::FromBounds(50, 30, 100, 100));  // clipped to the buffer
  XSync(FBackend->XDisplay(), False);
  shot = x11test::CaptureWindow(*FDisplay, FBackend->XWindow(window));
  EXPECT_TRUE(x11test::RegionHasColour(shot, TRect::FromBounds(10, 10, 20, 10), clWhite, 0, "updated"));
  EXPECT_TRUE(x11test::RegionHasColour(shot, TRect::FromBounds(50, 30, 10, 10), clWhite, 0, "clipped"));
  // These strips lie outside both updates: columns 0 to 9 left of the first, rows 0 to 9 above the
  // two.
  EXPECT_TRUE(x11test::RegionHasColour(shot, {0, 0, 10, 40}, 0x102030, 0, "left kept"));
  EXPECT_TRUE(x11test::RegionHasColour(shot, {30, 0, 60, 10}, 0xA0B0C0, 0, "right kept"));
}

TEST_F(WindowTest, ShowingReportsTheAreaToPaint) {
  const TNativeWindow window = ShowTopLevel(TRect::FromBounds(10, 10, 120, 90), "expose");
  const auto expose = WaitFor([&](const TRecordedInput& i) { return i.Kind == TRecordedInput::Exposed; });
  ASSERT_TRUE(expose);
  EXPECT_EQ(expose->Native, window);
  // The area is in client coordinates, so it starts at (0, 0) although the window stands at (10,
  // 10).
  EXPECT_EQ(expose->Area, TRect::FromBounds(0, 0, 120, 90));
}

TEST_F(WindowTest, TheCloseButtonAsksTheCore) {
  const TNativeWindow window = ShowTopLevel(TRect::FromBounds(10, 10, 120, 90), "close");
  x11test::SendCloseRequest(*FDisplay, FBackend->XWindow(window));
  const auto close = WaitFor([](const TRecordedInput& i) { return i.Kind == TRecordedInput::CloseAsked; });
  ASSERT_TRUE(close);
  EXPECT_EQ(close->Native, window);
}

// Under Xvfb no window manager keeps the size limits: the backend puts the window back.
struct TResizeCase {
  const char* Name;
  TSize Requested;  // by someone else than the program
  TSize Expected;   // reported to the core and given to the window
};

class SizeLimitTest : public BackendTest, public ::testing::WithParamInterface<TResizeCase> {};

// Width and height are limited independently: with limits of 150 x 100 to 400 x 300, a request for
// 1000 x 10 ends as 400 x 100. The core must hear the limited size, and the window itself must end
// up with it too.
TEST_P(SizeLimitTest, AnOutsideResizeIsKeptWithinTheLimits) {
  const TResizeCase& c = GetParam();
  const TNativeWindow window = ShowTopLevel(TRect::FromBounds(20, 20, 200, 150), c.Name);
  FBackend->SetSizeLimits(window, {150, 100}, {400, 300});
  Settle();

  const Window xid = FBackend->XWindow(window);
  // Sent through FDisplay, the request reaches the server as another client's, unlike a
  // SetWindowBounds call.
  XResizeWindow(*FDisplay, xid, static_cast<unsigned>(c.Requested.Width), static_cast<unsigned>(c.Requested.Height));
  XSync(*FDisplay, False);
  const auto resized = WaitFor([](const TRecordedInput& i) { return i.Kind == TRecordedInput::SizeChanged; });
  ASSERT_TRUE(resized);
  EXPECT_EQ(resized->Native, window);
  // A SizeChanged input carries the new width in X and the new height in Y.
  EXPECT_EQ((TSize{resized->X, resized->Y}), c.Expected);
  Settle();
  const auto g = QueryGeometry(*FDisplay, xid);
  ASSERT_TRUE(g);
  EXPECT_EQ((TSize{g->Width, g->Height}), c.Expected);
}

const TResizeCase kResizeCases[] = {
    {"resize-within", {300, 250}, {300, 250}},
    {"resize-too-large", {1000, 900}, {400, 300}},
    {"resize-too-small", {20, 10}, {150, 100}},
    {"resize-mixed", {1000, 10}, {400, 100}},
};

INSTANTIATE_TEST_SUITE_P(Cases, SizeLimitTest, ::testing::ValuesIn(kResizeCases), TCaseName());

// Three resizes go out with no event handled in between, so their notifications queue up behind
// the newest size. None of them may come back as a SizeChanged.
TEST_F(WindowTest, TheProgramsOwnResizesAreNotEchoed) {
  const TNativeWindow window = ShowTopLevel(TRect::FromBounds(20, 20, 200, 150), "own-resize");
  Settle();
  // Reporting one of the older sizes after the newest would make the core go back to it.
  for (int w : {210, 220, 230}) FBackend->SetWindowBounds(window, TRect::FromBounds(20, 20, w, 160));
  XSync(FBackend->XDisplay(), False);
  // Ends once 50 ms pass without an event; stopping earlier could miss a late notification and let
  // the test pass wrongly.
  while (FBackend->WaitEvents(50)) {
  }
  for (const auto& i : RecordedInputs()) EXPECT_NE(i.Kind, TRecordedInput::SizeChanged);
  const auto g = QueryGeometry(*FDisplay, FBackend->XWindow(window));
  ASSERT_TRUE(g);
  EXPECT_EQ((TSize{g->Width, g->Height}), (TSize{230, 160}));
}

// X has no windows of zero width, yet the core may ask for one. The backend still returns a usable
// handle with an X window behind it, and remembers the wish to show it until SetWindowBounds
// brings a real size.
TEST_F(WindowTest, AnEmptyWindowStaysUnmappedUntilItHasASize) {
  const TNativeWindow top = ShowTopLevel(TRect::FromBounds(20, 20, 200, 150), "empty-child");
  const TNativeWindow child = FBackend->CreateWindow(top, TRect::FromBounds(10, 10, 0, 40));
  ASSERT_NE(child, 0u);
  FBackend->ShowWindow(child, true);
  XSync(FBackend->XDisplay(), False);
  auto g = QueryGeometry(*FDisplay, FBackend->XWindow(child));
  ASSERT_TRUE(g);
  EXPECT_FALSE(g->Viewable);
  FBackend->SetWindowBounds(child, TRect::FromBounds(10, 10, 30, 40));
  XSync(FBackend->XDisplay(), False);
  g = QueryGeometry(*FDisplay, FBackend->XWindow(child));
  ASSERT_TRUE(g);
  EXPECT_TRUE(g->Viewable);
  EXPECT_EQ(g->Width, 30);
}

// The server destroys a window's descendants with it, so after the first DestroyWindow the handles
// of child and grandchild are stale. A request sent for either would raise an X error.
TEST_F(WindowTest, DestroyingAParentFirstLeavesNoErrorBehind) {
  // The last error may stem from an earlier test, so the check is that nothing changed, not that
  // there is none.
  const auto before = TXErrorHandler::LastError();
  const TNativeWindow top = FBackend->CreateWindow(0, TRect::FromBounds(0, 0, 100, 100));
  const TNativeWindow child = FBackend->CreateWindow(top, TRect::FromBounds(0, 0, 50, 50));
  const TNativeWindow grandchild = FBackend->CreateWindow(child, TRect::FromBounds(0, 0, 20, 20));
  FBackend->DestroyWindow(top);
  // Calls on windows that went with their parent do nothing.
  FBackend->SetWindowBounds(grandchild, TRect::FromBounds(1, 1, 5, 5));
  FBackend->ShowWindow(child, true);
  EXPECT_EQ(FBackend->CreateWindow(child, TRect::FromBounds(0, 0, 5, 5)), 0u);
  FBackend->DestroyWindow(grandchild);
  FBackend->DestroyWindow(child);
  // Errors arrive asynchronously; without this round trip one could still be on its way when
  // LastError is read.
  XSync(FBackend->XDisplay(), False);
  const auto after = TXErrorHandler::LastError();
  EXPECT_EQ(after.has_value(), before.has_value());
  if (after && before) {
    EXPECT_EQ(after->Serial, before->Serial) << after->Text;
  }
}

TEST_F(WindowTest, NoEventsMeansNoDelivery) {
  ShowTopLevel(TRect::FromBounds(20, 20, 50, 50), "quiet");
  Settle();
  // With 0 the call only looks at what is pending; with 20 it waits first and must still report
  // that nothing came.
  EXPECT_FALSE(FBackend->WaitEvents(0));
  EXPECT_FALSE(FBackend->WaitEvents(20));
}

}  // namespace
}  // namespace tk
