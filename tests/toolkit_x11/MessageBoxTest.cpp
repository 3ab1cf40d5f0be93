// SPDX-License-Identifier: MIT
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/x11test/ChildProcess.h"
#include "support/x11test/ImageCompare.h"
#include "support/x11test/PointerInput.h"
#include "support/x11test/Screenshot.h"
#include "support/x11test/TestDisplay.h"
#include "support/x11test/WindowMessages.h"
#include "support/x11test/WindowQueries.h"
#include "tests/toolkit_x11/CaseName.h"
#include "toolkit/x11/MessageIcon.h"

namespace tk {
namespace {

using namespace std::chrono_literals;
using tk::TBitmap;

// The bounding box of the pixels of `colour` (within `tolerance`), empty when there are none.
TRect FindColour(const TBitmap& image, std::uint32_t colour, int tolerance) {
  // Starts empty and grows by one 1 x 1 rectangle per match. Right and bottom are exclusive:
  // matches at (3, 4) and (10, 6) give left 3, top 4, right 11, bottom 7. Stray pixels of the
  // colour far away would stretch the box too.
  TRect box;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      if (x11test::CompareRegionToColour(image, TRect::FromBounds(x, y, 1, 1), colour, tolerance).Mismatches == 0)
        box = box.Union(TRect::FromBounds(x, y, 1, 1));
    }
  }
  return box;
}

int CountDark(const TBitmap& image, const TRect& area) {
  int dark = 0;
  // The area is clipped to the image, so one reaching past an edge is counted only as far as there
  // are pixels.
  for (int y = std::max(0, area.Top); y < std::min(image.Height(), area.Bottom); ++y) {
    for (int x = std::max(0, area.Left); x < std::min(image.Width(), area.Right); ++x) {
      const std::uint32_t c = image.Pixel(x, y);
      // All three channels must be below 0x60. The button's frame colour 0x0078D7 has green 0x78,
      // so it does not count as label text.
      if (((c >> 16) & 0xFF) < 0x60 && ((c >> 8) & 0xFF) < 0x60 && (c & 0xFF) < 0x60) ++dark;
    }
  }
  return dark;
}

// A running probe with its window and the last capture of it. Xid stays None and Shot unfilled
// when no window with the title was found.
struct TShownBox {
  std::unique_ptr<x11test::ChildProcess> Process;
  Window Xid = None;
  TBitmap Shot;
};

// The box runs in a process of its own because showing it blocks until it is closed; the test
// plays the user from outside and watches the process end.
class MessageBoxTest : public ::testing::Test {
 protected:
  // Starts the probe and waits for its box to be shown and painted.
  TShownBox Show(const std::string& title, const std::string& text) {
    TShownBox box;
    // The title is also the key by which the window is found, so the tests give each box its own.
    box.Process = std::make_unique<x11test::ChildProcess>(MESSAGEBOX_PROBE, std::vector<std::string>{title, text});
    box.Xid = x11test::FindWindowByName(FDisplay, title);
    EXPECT_NE(box.Xid, None) << "no box titled " << title;
    // gtest's ASSERT macros need a void function, so Show only records the failure and returns
    // early; callers assert on Xid themselves.
    if (!box.Xid) return box;
    EXPECT_TRUE(x11test::WaitForViewable(FDisplay, box.Xid));
    // Painted once the button's frame shows.
    x11test::WaitUntil(
        [&] {
          // A viewable window is mapped but perhaps not yet drawn, so captures are repeated until
          // the frame colour appears. The last one stays in box.Shot for the caller.
          box.Shot = x11test::CaptureWindow(FDisplay, box.Xid);
          return !FindColour(box.Shot, 0x0078D7, 0).IsEmpty();
        },
        5s);
    return box;
  }

  x11test::TestDisplay FDisplay;
};

TEST_F(MessageBoxTest, ShowsAStopIconTheTextAndAnOkButtonCentredOnTheScreen) {
  const std::string title = "box-look";
  TShownBox box = Show(title, "Something went wrong while reading the scene.");
  ASSERT_NE(box.Xid, None);
  EXPECT_EQ(x11test::WindowClass(FDisplay, box.Xid).Instance, title);

  const auto g = x11test::QueryGeometry(FDisplay, box.Xid);
  ASSERT_TRUE(g);
  // Halving odd sizes rounds down, hence the tolerance of one pixel.
  EXPECT_NEAR(g->X + g->Width / 2, FDisplay.ScreenWidth() / 2, 1);
  EXPECT_NEAR(g->Y + g->Height / 2, FDisplay.ScreenHeight() / 2, 1);

  const TRect red = FindColour(box.Shot, kStopIconRed, 8);
  ASSERT_FALSE(red.IsEmpty()) << "no stop icon";
  EXPECT_NEAR(red.Width(), 30, 3);
  EXPECT_NEAR(red.Height(), 30, 3);
  // The white cross does not shrink the disc's bounding box, so the middle of that box is where
  // the arms meet.
  const TPoint centre{(red.Left + red.Right) / 2, (red.Top + red.Bottom) / 2};
  EXPECT_TRUE(x11test::RegionHasColour(box.Shot, TRect::FromBounds(centre.X - 1, centre.Y - 1, 2, 2), clWhite, 16,
                                       "icon-cross"));

  const TRect button = FindColour(box.Shot, 0x0078D7, 0);
  EXPECT_NEAR(button.Width(), 80, 1);
  EXPECT_NEAR((button.Left + button.Right) / 2, g->Width / 2, 1);
  EXPECT_GT(CountDark(box.Shot, button), 10) << "the label";
  // The text is looked for right of the icon and above the button, which keeps the button's label
  // out of the count.
  EXPECT_GT(CountDark(box.Shot, TRect{red.Right, 0, g->Width, button.Top}), 100) << "the text";
  if (HasFailure()) x11test::SaveFailureImages("box", box.Shot);

  x11test::SendKey(FDisplay, box.Xid, XK_Return);
  EXPECT_EQ(box.Process->WaitForExit(5s), 0);
}

struct TCloseCase {
  const char* Name;
  std::function<void(x11test::TestDisplay&, Window, const TBitmap&)> Close;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// beside the one MessageBoxTest already has.
class MessageBoxCloseTest : public MessageBoxTest, public ::testing::WithParamInterface<TCloseCase> {};

TEST_P(MessageBoxCloseTest, Closes) {
  const std::string title = std::string("box-") + GetParam().Name;
  TShownBox box = Show(title, GetParam().Name[0] == 'e' ? "" : "Closing");
  ASSERT_NE(box.Xid, None);
  GetParam().Close(FDisplay, box.Xid, box.Shot);
  EXPECT_EQ(box.Process->WaitForExit(5s), 0);
  // The probe prints this after ShowException returns, so it shows that the box closed in the
  // normal way.
  EXPECT_EQ(box.Process->Output(), "closed\n");
}

void ClickOk(x11test::TestDisplay& display, Window box, const TBitmap& shot) {
  // The button is located in the capture by its frame colour, so the click follows it if the
  // layout changes.
  const TRect button = FindColour(shot, 0x0078D7, 0);
  ASSERT_FALSE(button.IsEmpty());
  x11test::MovePointer(display, 0, 0);
  x11test::ClickAt(display, box, (button.Left + button.Right) / 2, (button.Top + button.Bottom) / 2);
}

const TCloseCase kCloseCases[] = {
    {"enter", [](auto& d, Window w, const TBitmap&) { x11test::SendKey(d, w, XK_Return); }},
    {"escape", [](auto& d, Window w, const TBitmap&) { x11test::SendKey(d, w, XK_Escape); }},
    {"click", ClickOk},
    {"closebutton", [](auto& d, Window w, const TBitmap&) { x11test::SendCloseRequest(d, w); }},
    {"empty-text", [](auto& d, Window w, const TBitmap&) { x11test::SendKey(d, w, XK_Return); }},
};

INSTANTIATE_TEST_SUITE_P(Ways, MessageBoxCloseTest, ::testing::ValuesIn(kCloseCases), TCaseName());

TEST_F(MessageBoxTest, AClickBesideTheButtonOrAReleaseOffItDoesNotClose) {
  TShownBox box = Show("box-miss", "Stay");
  ASSERT_NE(box.Xid, None);
  const TRect button = FindColour(box.Shot, 0x0078D7, 0);
  ASSERT_FALSE(button.IsEmpty());
  // A complete click, but 10 pixels left of the button.
  x11test::ClickAt(FDisplay, box.Xid, button.Left - 10, button.Top);
  // Here the press lands inside the button and the release 20 pixels past its right edge; a click
  // needs both on it.
  x11test::MovePointerTo(FDisplay, box.Xid, button.Left + 5, button.Top + 5);
  x11test::PressButton(FDisplay);
  x11test::MovePointerTo(FDisplay, box.Xid, button.Right + 20, button.Top + 5);
  x11test::ReleaseButton(FDisplay);
  // False means the probe is still running after 300 ms. The close request that follows then shows
  // that the box still responds.
  EXPECT_FALSE(box.Process->WaitForExit(300ms)) << "closed without a click on OK";
  x11test::SendCloseRequest(FDisplay, box.Xid);
  EXPECT_EQ(box.Process->WaitForExit(5s), 0);
}

}  // namespace
}  // namespace tk
