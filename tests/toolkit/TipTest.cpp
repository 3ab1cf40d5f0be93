// SPDX-License-Identifier: MIT
// The tip window: hints after the pointer rests, what takes them away, and tips a program
// shows at a point of the screen or of a control.
#include <string>
#include <vector>

#include "ToolkitTest.h"
#include "toolkit/Capture.h"
#include "toolkit/Tip.h"

namespace toolkit_test {
namespace {

// A form with pictures A and B side by side, a pair C under D at one place with one hint, and
// a panel P with a hint holding a picture E without one.
class TipTest : public ToolkitTest {
 public:
  TipTest() {
    A.SetHint("a");
    B.SetHint("b");
    C.SetHint("c");
    D.SetHint("c");
    P.SetHint("p");
    ShowAndPaint(Form);
  }

  void Wait(int ms) {
    Screen.Advance(ms);
    App.ProcessMessages();
  }
  // The tip's text, or "" when none shows.
  std::string Tip() const { return Screen.Tip().Shown ? Screen.Tip().Text : std::string(); }

  tk::TForm& Form = NewForm(300, 100);
  tk::TImage& A = AddPicture(Form, "A", tk::TRect::FromBounds(10, 10, 20, 20), 0xFF0000);
  tk::TImage& B = AddPicture(Form, "B", tk::TRect::FromBounds(50, 10, 20, 20), 0x00FF00);
  tk::TImage& C = AddPicture(Form, "C", tk::TRect::FromBounds(100, 10, 20, 20), 0x0000FF);
  tk::TImage& D = AddPicture(Form, "D", tk::TRect::FromBounds(100, 10, 20, 20), 0xFFFF00);
  tk::TPanel& P = Add<tk::TPanel>(Form, "P", tk::TRect::FromBounds(150, 10, 60, 60));
  tk::TImage& E = AddPicture(P, "E", tk::TRect::FromBounds(10, 10, 20, 20), 0x00FFFF);
};

TEST_F(TipTest, AHintShowsBelowThePointerOnceItHasRestedForThePause) {
  MoveTo(A, 5, 5);
  Wait(300);
  MoveTo(A, 6, 5);  // a move: the pause counts from here
  Wait(599);
  EXPECT_EQ(Tip(), "");
  Wait(1);
  EXPECT_EQ(Tip(), "a");
  const tk::TPoint pointer = OnScreen(A, 6, 5);
  EXPECT_EQ(Screen.Tip().At, (tk::TPoint{pointer.X, pointer.Y + tk::kTipBelowPointer}));
  EXPECT_EQ(Screen.GrabWindow(), 0u) << "a tip takes no capture";
}

TEST_F(TipTest, WhereTheTipStaysAndWhereItGoes) {
  struct Case {
    const char* Name;
    tk::TControl* To;   // the pointer moves there, after A's tip has come
    std::string Right;  // the tip just after
    std::string AfterPause;
  };
  const Case cases[] = {
      {"within A", &A, "a", "a"},
      {"onto B, with another hint", &B, "", "b"},
      {"onto the form, without one", &Form, "", ""},
      {"onto a picture without one, in a panel with one", &E, "", "p"},
  };
  for (const Case& c : cases) {
    MoveTo(Form, 280, 90);
    MoveTo(A, 5, 5);
    Wait(600);
    ASSERT_EQ(Tip(), "a") << c.Name;
    MoveTo(*c.To, 2, 2);
    EXPECT_EQ(Tip(), c.Right) << c.Name;
    Wait(600);
    EXPECT_EQ(Tip(), c.AfterPause) << c.Name;
  }
}

TEST_F(TipTest, ControlsOfTheSameHintShareOneTip) {
  MoveTo(D, 5, 5);
  Wait(600);
  ASSERT_EQ(Tip(), "c");
  D.Hide();  // C now shows, as a button's pair changes pictures under the pointer
  MoveTo(C, 6, 5);
  EXPECT_EQ(Tip(), "c");
  Screen.ClearLog();
  Wait(600);
  EXPECT_EQ(Screen.Log(), std::vector<std::string>{}) << "shown once, not again";
}

TEST_F(TipTest, PressesWheelAndKeysTakeItAwayAndItWaitsUntilThePointerLeavesThatHint) {
  struct Case {
    const char* Name;
    void (*Do)(tk::THeadlessBackend&);
  };
  const Case cases[] = {
      {"left press", [](tk::THeadlessBackend& s) { s.Press(), s.Release(); }},
      {"right press", [](tk::THeadlessBackend& s) { s.Press(tk::mbRight), s.Release(tk::mbRight); }},
      {"wheel", [](tk::THeadlessBackend& s) { s.Wheel(1); }},
      {"key", [](tk::THeadlessBackend& s) { s.PressKey('k'), s.ReleaseKey('k'); }},
  };
  for (const Case& c : cases) {
    MoveTo(Form, 280, 90);
    MoveTo(B, 5, 5);
    Wait(600);
    ASSERT_EQ(Tip(), "b") << c.Name;
    c.Do(Screen);
    App.ProcessMessages();
    EXPECT_EQ(Tip(), "") << c.Name;
    MoveTo(B, 6, 6);
    Wait(1000);
    EXPECT_EQ(Tip(), "") << c.Name << ": back before the pointer left B";
    MoveTo(A, 5, 5);
    Wait(600);
    EXPECT_EQ(Tip(), "a") << c.Name << ": another hint shows again";
  }
}

TEST_F(TipTest, NoHintShowsWhileAMouseButtonIsHeld) {
  for (const tk::TMouseButton button : {tk::mbLeft, tk::mbRight, tk::mbMiddle}) {
    MoveTo(Form, 280, 90);
    Screen.Press(button);
    App.ProcessMessages();
    tk::ReleaseCapture();  // what is under the pointer, not the capture, makes hints
    MoveTo(A, 5, 5);
    Wait(1000);
    MoveTo(B, 5, 5);
    Wait(1000);
    EXPECT_EQ(Tip(), "");
    Screen.Release(button);
    App.ProcessMessages();
  }
}

TEST_F(TipTest, LeavingTheWindowTakesTheTipAway) {
  MoveTo(A, 5, 5);
  Wait(600);
  ASSERT_EQ(Tip(), "a");
  Screen.MovePointer({900, 900});  // over no window of ours: only the window hears it leave
  App.ProcessMessages();
  EXPECT_EQ(Tip(), "");
  Wait(1000);
  EXPECT_EQ(Tip(), "");
}

TEST_F(TipTest, AControlGoneOrHiddenBeforeThePauseEndsShowsNothing) {
  MoveTo(B, 5, 5);
  Wait(300);
  B.Hide();
  Wait(300);
  EXPECT_EQ(Tip(), "");
  B.Show();
  MoveTo(A, 5, 5);
  Wait(300);
  delete &A;
  Wait(300);
  EXPECT_EQ(Tip(), "");
}

TEST_F(TipTest, TheApplicationsPauseDecidesAndZeroShowsNoHints) {
  App.SetHintPause(100);
  MoveTo(A, 5, 5);
  Wait(100);
  EXPECT_EQ(Tip(), "a");
  App.SetHintPause(0);
  MoveTo(B, 5, 5);
  Wait(5000);
  EXPECT_EQ(Tip(), "");
}

// A strip whose OnHint tells "west" (or what `West` holds) on its first 20 pixels, leaves its
// own hint "f" on the next 20 and clears it beyond, so that its parent's (none) shows there.
struct Strip {
  std::string West = "west";
  int Asked = 0;
  void Hint(tk::TObject*, tk::TPoint at, std::string& hint) {
    ++Asked;
    if (at.X < 20) hint = West;
    if (at.X >= 40) hint.clear();
  }
};

TEST_F(TipTest, AControlsOnHintTellsAHintForEachPointOfIt) {
  Strip strip;
  tk::TImage& F = AddPicture(Form, "F", tk::TRect::FromBounds(220, 10, 60, 20), 0x808080);
  F.SetHint("f");
  F.OnHint = tk::THintEvent(&strip, &Strip::Hint);
  struct Case {
    int X;
    std::string Right, AfterPause;  // after a move there from F's first pixel, with "west" shown
  };
  const Case cases[] = {{10, "west", "west"}, {25, "", "f"}, {45, "", ""}};
  for (const Case& c : cases) {
    MoveTo(Form, 290, 90);
    MoveTo(F, 0, 5);
    Wait(600);
    ASSERT_EQ(Tip(), "west") << c.X;
    Screen.ClearLog();
    MoveTo(F, c.X, 5);
    EXPECT_EQ(Tip(), c.Right) << c.X;
    Wait(600);
    EXPECT_EQ(Tip(), c.AfterPause) << c.X;
    if (!c.Right.empty()) {
      EXPECT_EQ(Screen.Log(), std::vector<std::string>{}) << c.X << ": shown once";
    }
  }
  EXPECT_EQ(F.HintAt({25, 5}), "f");

  // What a point tells changes while the pointer rests (the map under it moved): the pause's end
  // asks again and shows nothing stale; the next move finds the new hint.
  MoveTo(Form, 290, 90);
  MoveTo(F, 5, 5);
  Wait(300);
  strip.West = "moved";
  Wait(300);
  EXPECT_EQ(Tip(), "");
  MoveTo(F, 6, 5);
  Wait(600);
  EXPECT_EQ(Tip(), "moved");
  EXPECT_GT(strip.Asked, 0);
}

TEST_F(TipTest, AProgramShowsATipAtAPointOfTheScreenOrOfAControl) {
  tk::ShowTip("Пловдив", {300, 200});
  EXPECT_TRUE(tk::TipShowing());
  EXPECT_EQ(Tip(), "Пловдив");
  EXPECT_EQ(Screen.Tip().At, (tk::TPoint{300, 200}));
  tk::ShowTip("Варна", E, {3, 4});
  EXPECT_EQ(Tip(), "Варна");
  EXPECT_EQ(Screen.Tip().At, OnScreen(E, 3, 4)) << "through the panel's window";
  tk::ShowTip("Русе", P, {1, 2});
  EXPECT_EQ(Screen.Tip().At, OnScreen(P, 1, 2));
  // A hint under the resting pointer does not take it away.
  MoveTo(A, 5, 5);
  tk::ShowTip("Бургас", Form, {0, 0});
  Wait(1000);
  EXPECT_EQ(Tip(), "Бургас");
  tk::HideTip();
  EXPECT_FALSE(tk::TipShowing());
  EXPECT_EQ(Tip(), "");
  tk::ShowTip("Видин", {10, 10});
  Screen.Press();
  Screen.Release();
  App.ProcessMessages();
  EXPECT_FALSE(tk::TipShowing()) << "a press takes any tip away";
}

}  // namespace
}  // namespace toolkit_test
