// SPDX-License-Identifier: MIT
// GoogleTest before Xlib: X.h defines macros (None, Bool) that clash with its names.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <vector>

#include "support/x11test/PointerInput.h"
#include "support/x11test/WindowQueries.h"
#include "tests/toolkit_x11/BackendFixture.h"
#include "tests/toolkit_x11/CaseName.h"

namespace tk {
namespace {

// Drives the real pointer through the test display and checks what the backend reports through the
// recorded inputs. The fixture shows a top-level window with two child windows side by side. Tests
// move or click at screen positions, wait for a matching record, then compare its window,
// coordinates and buttons. Reports arrive asynchronously, so a test clears the records before a
// step whose reports it counts, and ends that step with a pointer move that marks its completion.
class PointerTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    // Screen positions in the tests are written as sums: the top-level window's origin, 100, then
    // the child's offset, then the point inside the child. The children cover columns 10 to 109
    // and 150 to 249, leaving a gap that belongs to the top-level window.
    FTop = ShowTopLevel(TRect::FromBounds(100, 100, 300, 200), "pointer");
    FLeft = FBackend->CreateWindow(FTop, TRect::FromBounds(10, 20, 100, 80));
    FRight = FBackend->CreateWindow(FTop, TRect::FromBounds(150, 20, 100, 80));
    FBackend->ShowWindow(FLeft, true);
    FBackend->ShowWindow(FRight, true);
    ASSERT_TRUE(x11test::WaitForViewable(*FDisplay, FBackend->XWindow(FRight)));
    // Away from where the tests move it: a move onto the same spot reports nothing.
    x11test::MovePointer(*FDisplay, 0, 0);
    Settle();
  }

  std::optional<TRecordedInput> NextOf(TRecordedInput::TKind kind) {
    return WaitFor([kind](const TRecordedInput& i) { return i.Kind == kind; });
  }

  TNativeWindow FTop = 0, FLeft = 0, FRight = 0;
};

TEST_F(PointerTest, MovesAndButtonsReachTheWindowUnderThePointerInItsCoordinates) {
  x11test::MovePointer(*FDisplay, 100 + 10 + 5, 100 + 20 + 6);
  auto move = NextOf(TRecordedInput::Moved);
  ASSERT_TRUE(move);
  EXPECT_EQ(move->Native, FLeft);
  EXPECT_EQ((TPoint{move->X, move->Y}), (TPoint{5, 6}));

  const std::int64_t before = FBackend->NowMs();
  RecordedInputs().clear();
  x11test::PressButton(*FDisplay, 1);
  x11test::ReleaseButton(*FDisplay, 1);
  auto down = NextOf(TRecordedInput::Pressed);
  ASSERT_TRUE(down);
  // The press is a Pressed record too, so the release has to be picked out by Down being false.
  auto up = WaitFor([](const TRecordedInput& i) { return i.Kind == TRecordedInput::Pressed && !i.Down; });
  ASSERT_TRUE(up);
  const std::int64_t after = FBackend->NowMs();

  EXPECT_EQ(down->Native, FLeft);
  EXPECT_TRUE(down->Down);
  EXPECT_EQ(down->Button, mbLeft);
  EXPECT_EQ((TPoint{down->X, down->Y}), (TPoint{5, 6}));
  // X gives the button state from just before an event: a press arrives without its own button and
  // a release still with it. The backend has to report the state after the event instead.
  EXPECT_EQ(down->Shift & ssLeft, ssLeft) << "the pressed button is held after the press";
  EXPECT_EQ(up->Shift & ssLeft, 0) << "and no longer after the release";
  EXPECT_LE(down->TimeMs, up->TimeMs);
  // Server stamps are mapped onto our clock, so the lower bound leaves a second of slack. The
  // upper bound has none, as a mapped stamp may not lie ahead of now.
  EXPECT_GE(down->TimeMs, before - 1000) << "on our clock";
  EXPECT_LE(up->TimeMs, after);
}

struct TButtonCase {
  const char* Name;
  unsigned XButton;
  std::optional<TMouseButton> Expected;  // nothing: not reported
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from PointerTest.
class PointerButtonTest : public PointerTest, public ::testing::WithParamInterface<TButtonCase> {};

TEST_P(PointerButtonTest, MapsButtonsAndIgnoresTheWheel) {
  x11test::MovePointer(*FDisplay, 100 + 150 + 10, 100 + 20 + 10);
  ASSERT_TRUE(NextOf(TRecordedInput::Moved));
  RecordedInputs().clear();
  x11test::PressButton(*FDisplay, GetParam().XButton);
  x11test::ReleaseButton(*FDisplay, GetParam().XButton);
  // A move after the buttons shows they have all been handled.
  x11test::MovePointer(*FDisplay, 100 + 150 + 11, 100 + 20 + 10);
  ASSERT_TRUE(NextOf(TRecordedInput::Moved));
  // The loop relies on the wait having left the earlier records in the list.
  std::vector<TRecordedInput> buttons;
  for (const auto& i : RecordedInputs()) {
    if (i.Kind == TRecordedInput::Pressed) buttons.push_back(i);
  }
  if (!GetParam().Expected) {
    EXPECT_TRUE(buttons.empty());
    return;
  }
  // One press and one release, in that order.
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0].Button, *GetParam().Expected);
  EXPECT_TRUE(buttons[0].Down);
  EXPECT_FALSE(buttons[1].Down);
  EXPECT_EQ(buttons[0].Native, FRight);
}

INSTANTIATE_TEST_SUITE_P(Buttons, PointerButtonTest,
                         ::testing::Values(TButtonCase{"left", 1, mbLeft}, TButtonCase{"middle", 2, mbMiddle},
                                           TButtonCase{"right", 3, mbRight}, TButtonCase{"wheel_up", 4, std::nullopt},
                                           TButtonCase{"wheel_down", 5, std::nullopt},
                                           TButtonCase{"wheel_left", 6, std::nullopt},
                                           TButtonCase{"wheel_right", 7, std::nullopt}),
                         TCaseName());

TEST_F(PointerTest, AGrabSendsEveryPointerEventToTheGrabbingWindow) {
  FBackend->GrabPointer(FLeft);
  x11test::MovePointer(*FDisplay, 100 + 150 + 10, 100 + 20 + 10);  // over the right window
  auto move = NextOf(TRecordedInput::Moved);
  ASSERT_TRUE(move);
  EXPECT_EQ(move->Native, FLeft);
  EXPECT_EQ((TPoint{move->X, move->Y}), (TPoint{150, 10})) << "in the grabbing window's coordinates";

  x11test::MovePointer(*FDisplay, 50, 50);  // outside the program's windows
  // Negative X tells this move from the earlier one, which had X 150. The left window starts at
  // (110, 120) on the screen, so (50, 50) becomes (-60, -70).
  move = WaitFor([](const TRecordedInput& i) { return i.Kind == TRecordedInput::Moved && i.X < 0; });
  ASSERT_TRUE(move);
  EXPECT_EQ(move->Native, FLeft);
  EXPECT_EQ((TPoint{move->X, move->Y}), (TPoint{50 - 110, 50 - 120}));

  RecordedInputs().clear();
  x11test::PressButton(*FDisplay, 1);
  x11test::ReleaseButton(*FDisplay, 1);
  auto up = WaitFor([](const TRecordedInput& i) { return i.Kind == TRecordedInput::Pressed && !i.Down; });
  ASSERT_TRUE(up);
  EXPECT_EQ(up->Native, FLeft);

  // The ungrab goes out on the backend's connection and the next move on the test's. The server
  // keeps order only within one connection, hence the round trip that follows.
  FBackend->UngrabPointer();
  XSync(FBackend->XDisplay(), False);  // the server has it before the test's next move
  RecordedInputs().clear();
  x11test::MovePointer(*FDisplay, 100 + 150 + 20, 100 + 20 + 20);
  move = NextOf(TRecordedInput::Moved);
  ASSERT_TRUE(move);
  EXPECT_EQ(move->Native, FRight);
  EXPECT_EQ((TPoint{move->X, move->Y}), (TPoint{20, 20}));
}

TEST_F(PointerTest, EachNotchOfTheWheelIsOneReportWhereThePointerIs) {
  x11test::MovePointer(*FDisplay, 100 + 150 + 10, 100 + 20 + 10);
  ASSERT_TRUE(NextOf(TRecordedInput::Moved));
  RecordedInputs().clear();
  // Each notch is a press and a release of button 4 or 5, and only one report may come of the
  // pair.
  for (unsigned button : {4u, 4u, 5u}) {
    x11test::PressButton(*FDisplay, button);
    x11test::ReleaseButton(*FDisplay, button);
  }
  x11test::MovePointer(*FDisplay, 100 + 150 + 11, 100 + 20 + 10);  // all handled once this comes
  ASSERT_TRUE(NextOf(TRecordedInput::Moved));
  std::vector<int> notches;
  for (const auto& i : RecordedInputs()) {
    if (i.Kind != TRecordedInput::Wheeled) continue;
    notches.push_back(i.Notches);
    EXPECT_EQ(i.Native, FRight);
    // Still the position before the closing move, which went one pixel further right.
    EXPECT_EQ((TPoint{i.X, i.Y}), (TPoint{10, 10}));
  }
  EXPECT_EQ(notches, (std::vector<int>{1, 1, -1})) << "up is away from the user";
}

TEST_F(PointerTest, LeavingTheTopLevelWindowIsReportedAndMovingBetweenItsChildrenIsNot) {
  x11test::MovePointer(*FDisplay, 100 + 10 + 5, 100 + 20 + 5);  // into Left
  ASSERT_TRUE(NextOf(TRecordedInput::Moved));
  x11test::MovePointer(*FDisplay, 100 + 150 + 5, 100 + 20 + 5);  // into Right
  ASSERT_TRUE(NextOf(TRecordedInput::Moved));
  // Client point (120, 150) lies below both children, which end at row 100.
  x11test::MovePointer(*FDisplay, 100 + 120, 100 + 150);  // the top-level window itself
  ASSERT_TRUE(NextOf(TRecordedInput::Moved));
  for (const auto& i : RecordedInputs()) EXPECT_NE(i.Kind, TRecordedInput::Left) << "left within the window";
  x11test::MovePointer(*FDisplay, 20, 20);
  auto left = NextOf(TRecordedInput::Left);
  ASSERT_TRUE(left);
  EXPECT_EQ(left->Native, FTop);
}

}  // namespace
}  // namespace tk
