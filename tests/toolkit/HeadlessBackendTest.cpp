// SPDX-License-Identifier: MIT
// The headless backend itself: X pointer semantics, the clock, and the GL stand-ins.
#include "ToolkitTest.h"
#include "toolkit/GLContext.h"

namespace toolkit_test {
namespace {

using tk::TRect;

class HeadlessBackendTest : public ::testing::Test {
 public:
  HeadlessBackendTest() {
    // FromBounds takes left, top, width and height. A child's place is relative to its parent, so
    // on the screen Left starts at (100,100) and Right at (200,100), with Top's own area showing
    // between them from x 150 to 199.
    Top = Backend.CreateWindow(0, TRect::FromBounds(100, 100, 200, 100));
    Left = Backend.CreateWindow(Top, TRect::FromBounds(0, 0, 50, 50));
    Right = Backend.CreateWindow(Top, TRect::FromBounds(100, 0, 50, 50));
    for (tk::TNativeWindow w : {Left, Right, Top}) Backend.ShowWindow(w, true);
  }
  tk::THeadlessBackend Backend;
  tk::TNativeWindow Top = 0, Left = 0, Right = 0;
};

// The steps share one pointer and each starts from the state the step before it left, so their
// order matters.
TEST_F(HeadlessBackendTest, PointerEventsGoWhereAnXServerWouldSendThem) {
  using Kind = tk::THeadlessBackend::TQueuedEvent::TKind;
  struct Step {
    const char* What;
    std::function<void(tk::THeadlessBackend&)> Do;
    bool Reported;
    // Resolved with this->* only for reported steps, so the others can leave it null.
    tk::TNativeWindow HeadlessBackendTest::*Window;
    tk::TPoint At;
    // The state before the event, as X reports it: a press carries 0 and its release still carries
    // ssLeft.
    tk::TShiftState Shift;
  };
  using B = tk::THeadlessBackend;
  const Step steps[] = {
      {"move over Left",
       [](B& b) {
         b.MovePointer({110, 110});
       },
       true,
       &HeadlessBackendTest::Left,
       {10, 10},
       0},
      {"press there", [](B& b) { b.Press(); }, true, &HeadlessBackendTest::Left, {10, 10}, 0},
      {"held, over Right",
       [](B& b) {
         // The window that took the press keeps the reports, in its own coordinates: 210 - 100 =
         // 110, past its width of 50.
         b.MovePointer({210, 110});
       },
       true,
       &HeadlessBackendTest::Left,
       {110, 10},
       tk::ssLeft},
      {"held, off every window",
       [](B& b) {
         b.MovePointer({5, 5});
       },
       true,
       &HeadlessBackendTest::Left,
       {-95, -95},
       tk::ssLeft},
      {"released there", [](B& b) { b.Release(); }, true, &HeadlessBackendTest::Left, {-95, -95}, tk::ssLeft},
      {"move off every window",
       [](B& b) {
         b.MovePointer({6, 6});
       },
       false,
       nullptr,
       {},
       0},
      {"press on the desktop", [](B& b) { b.Press(tk::mbRight); }, false, nullptr, {}, 0},
      {"held from the desktop, over Left",
       [](B& b) {
         // Being over Left is not enough, because the press began on the desktop and holds the
         // pointer until its release.
         b.MovePointer({110, 110});
       },
       false,
       nullptr,
       {},
       0},
      {"grabbed by Top, over Right",
       [](B& b) {
         // Ends the hold of the desktop press, so that the move below tests the grab alone.
         b.Release(tk::mbRight);
         b.GrabPointer(1);
         b.MovePointer({210, 110});
       },
       true,
       &HeadlessBackendTest::Top,
       {110, 10},
       0},
      {"grab released while held",
       [](B& b) {
         // This press is made under the explicit grab, so it leaves no hold of its own after the
         // ungrab: the move goes to Left, with the button still in its shift state.
         b.Press();
         b.UngrabPointer();
         b.MovePointer({110, 110});
       },
       true,
       &HeadlessBackendTest::Left,
       {10, 10},
       tk::ssLeft},
  };
  // The table's functions receive only the backend, so the grab step writes Top's handle as the
  // number 1.
  ASSERT_EQ(Top, 1u);
  for (const Step& s : steps) {
    const std::size_t before = Backend.Queue().size();
    s.Do(Backend);
    if (!s.Reported) {
      EXPECT_EQ(Backend.Queue().size(), before) << s.What;
      continue;
    }
    // Must stop the test here, since back() on an empty queue is undefined. A step may queue
    // several events, and only its last is compared.
    ASSERT_GT(Backend.Queue().size(), before) << s.What;
    const auto& e = Backend.Queue().back();
    EXPECT_EQ(e.Window, this->*s.Window) << s.What;
    EXPECT_EQ(e.X, s.At.X) << s.What;
    EXPECT_EQ(e.Y, s.At.Y) << s.What;
    EXPECT_EQ(e.Shift, s.Shift) << s.What;
    EXPECT_TRUE(e.Kind == Kind::Motion || e.Kind == Kind::Button) << s.What;
  }
}

TEST_F(HeadlessBackendTest, WheelKeysFocusAndLeavingAreQueuedWhereAnXServerWouldSendThem) {
  using Kind = tk::THeadlessBackend::TQueuedEvent::TKind;
  Backend.MovePointer({110, 110});  // over Left
  Backend.Wheel(-2);                // a report per notch
  Backend.PressKey('a');            // no focus: the top-level window under the pointer
  Backend.Focus(Top);
  Backend.MovePointer({5, 5});         // Top hears that the pointer left; the move itself goes nowhere
  Backend.PressKey('b', tk::ssShift);  // the focus has it, wherever the pointer is
  Backend.Wheel(1);                    // over no window: nothing
  Backend.Press();
  Backend.MovePointer({110, 110});  // held from the desktop: no crossing is ours
  Backend.MovePointer({5, 5});
  Backend.Release();
  Backend.Focus(0);
  Backend.PressKey('c');  // no focus and no window under the pointer: nothing
  // The fields that do not apply to a kind stay 0 or false. Down tells a focus gained from a focus
  // lost as well as a key pressed.
  struct Expected {
    Kind What;
    tk::TNativeWindow Window;
    int Notches;
    tk::TKey Key;
    bool Down;
  };
  // Wheel(-2) gives two entries of -1. The desktop press, the moves made while it is held and its
  // release give none.
  const Expected expected[] = {
      {Kind::Motion, Left, 0, 0, false}, {Kind::Wheel, Left, -1, 0, false}, {Kind::Wheel, Left, -1, 0, false},
      {Kind::Key, Top, 0, 'a', true},    {Kind::Focus, Top, 0, 0, true},    {Kind::Leave, Top, 0, 0, false},
      {Kind::Key, Top, 0, 'b', true},    {Kind::Focus, Top, 0, 0, false},
  };
  // The loop indexes the queue by the table's length, so a mismatch has to end the test first.
  ASSERT_EQ(Backend.Queue().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const auto& e = Backend.Queue()[i];
    EXPECT_EQ(e.Kind, expected[i].What) << i;
    EXPECT_EQ(e.Window, expected[i].Window) << i;
    EXPECT_EQ(e.Notches, expected[i].Notches) << i;
    EXPECT_EQ(e.Key, expected[i].Key) << i;
    EXPECT_EQ(e.Down, expected[i].Down) << i;
  }
  // Entry 6 is the 'b' key, the one event here sent with a modifier.
  EXPECT_EQ(Backend.Queue()[6].Shift, tk::ssShift);
}

TEST_F(HeadlessBackendTest, WaitingAdvancesTheClockOnlyWhenNothingIsQueued) {
  EXPECT_FALSE(Backend.WaitEvents(0));
  EXPECT_EQ(Backend.NowMs(), 0);
  // A wait with an empty queue returns false and moves the clock by its full timeout.
  EXPECT_FALSE(Backend.WaitEvents(30));
  EXPECT_EQ(Backend.NowMs(), 30);
  // A wait without a limit could never end with nothing queued, so it throws. The clock stays at
  // 30, which the final 35 confirms.
  EXPECT_THROW(Backend.WaitEvents(std::nullopt), tk::Exception);
  Backend.Advance(5);
  EXPECT_EQ(Backend.NowMs(), 35);
}

TEST_F(HeadlessBackendTest, ComposesChildrenOverParentsAndLaterSiblingsOverEarlier) {
  const auto fill = [&](tk::TNativeWindow w, tk::TColor c) {
    const TRect b = Backend.Window(w)->Bounds;
    Backend.PutPixels(w, tk::TBitmap(b.Width(), b.Height(), c), {0, 0, b.Width(), b.Height()});
  };
  // Covers screen x 125 to 224 and y 125 to 134, so it overlaps both earlier siblings.
  const tk::TNativeWindow over = Backend.CreateWindow(Top, TRect::FromBounds(25, 25, 100, 10));
  Backend.ShowWindow(over, true);
  fill(Top, 0x111111);
  fill(Left, 0x222222);
  fill(Right, 0x333333);
  fill(over, 0x444444);
  tk::TBitmap screen = Backend.Screen();
  // One pixel outside Top's corner. The next three points lie in Left alone, in Left under the
  // later sibling, and in Top between its children.
  EXPECT_EQ(screen.Pixel(99, 99), tk::THeadlessBackend::kDesktopColor);
  EXPECT_EQ(screen.Pixel(110, 110), 0x222222u);
  EXPECT_EQ(screen.Pixel(130, 130), 0x444444u);
  EXPECT_EQ(screen.Pixel(175, 110), 0x111111u);
  // Left itself is still shown, but a hidden parent takes its children off the screen.
  Backend.ShowWindow(Top, false);
  EXPECT_EQ(Backend.Screen().Pixel(110, 110), tk::THeadlessBackend::kDesktopColor);
}

class HeadlessGLTest : public ToolkitTest {};

TEST_F(HeadlessGLTest, PixelFormatIsSetOncePerWindowAndSwapsAreCounted) {
  tk::TForm& form = NewForm(100, 100);
  auto& panel = Add<tk::TPanel>(form, "GL", TRect::FromBounds(0, 0, 50, 50));
  const tk::TPixelFormatDescriptor request{
      .nSize = 40, .nVersion = 1, .dwFlags = 0x25, .cColorBits = 24, .cDepthBits = 32};
  const tk::TDCHandle dc = tk::GetDC(panel);
  ASSERT_NE(dc, 0u);
  EXPECT_TRUE(panel.HandleAllocated());  // made on demand, with the form's
  EXPECT_EQ(tk::CreateContext(dc), 0u);  // no pixel format yet
  const int format = tk::ChoosePixelFormat(dc, request);
  EXPECT_EQ(format, 1);
  EXPECT_TRUE(tk::SetPixelFormat(dc, format, request));
  // Refused although the format is the same one: a window's pixel format can be set once.
  EXPECT_FALSE(tk::SetPixelFormat(dc, format, request));
  const tk::TRCHandle rc = tk::CreateContext(dc);
  ASSERT_NE(rc, 0u);
  EXPECT_TRUE(tk::MakeCurrent(dc, rc));
  EXPECT_EQ(Screen.CurrentContext(), rc);
  EXPECT_TRUE(tk::SwapBuffers(dc));
  EXPECT_TRUE(tk::SwapBuffers(dc));
  EXPECT_EQ(Screen.SwapCount(dc), 2);
  // Zero handles leave no context current before the context is deleted.
  EXPECT_TRUE(tk::MakeCurrent(0, 0));
  EXPECT_TRUE(tk::DeleteContext(rc));
  EXPECT_FALSE(tk::DeleteContext(rc));
  EXPECT_TRUE(tk::ReleaseDC(panel, dc));
}

}  // namespace
}  // namespace toolkit_test
