// SPDX-License-Identifier: MIT
// The pad buttons' tips: what each says, when it comes and goes, and that it never touches the
// toolbar's states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/NavigationKeys.h"
#include "controls/ButtonManager.h"
#include "tests/app/ViewRig.h"
#include "toolkit/Capture.h"
#include "toolkit/Image.h"
#include "toolkit/Timer.h"
#include "toolkit/Tip.h"

using namespace tk;

namespace {

// Plays pointer, button, key and wheel input into the rig's screen and reads back the tip it
// shows. Time moves by explicit steps through Wait, which makes the 600 ms rest testable to the
// millisecond. Absence is proved by counting ShowTip lines in the screen's log, so a test clears
// the log just before the stretch it counts. Toolbar takes a snapshot of the button states, and
// two snapshots around a tip show whether it disturbed them.
class ButtonTipsTest : public ::testing::Test {
 protected:
  ButtonTipsTest() { Rig.ShowWindow(); }

  // The clock advances first and the events are processed afterwards, so timers that fell due
  // within `ms` have acted when this returns.
  void Wait(int ms) {
    Rig.Screen.Advance(ms);
    Rig.Process();
  }
  bool TipShown() const { return Rig.Screen.Tip().Shown; }
  // Counts from the last ClearLog on. The rfind with position 0 is a starts-with test, so a line
  // that merely contains the text is not counted.
  int ShowTipCalls() const {
    int n = 0;
    for (const std::string& line : Rig.Screen.Log()) n += line.rfind("ShowTip(", 0) == 0 ? 1 : 0;
    return n;
  }

  // Everything of the toolbar's state that the manager and the toolkit keep.
  struct ToolbarState {
    const TImage* Current;
    const TImage* Pressed;
    bool Repeating;
    const TControl* Capture;
    std::vector<bool> Visible;
    // Pointers compare by identity and Visible element by element, so swapping a picture for its
    // lit twin makes two states differ.
    bool operator==(const ToolbarState&) const = default;
  };
  ToolbarState Toolbar() {
    const ButtonManager& m = *Rig.View().Buttons();
    ToolbarState s{m.Current(), m.Pressed(), m.Timer()->Enabled(), GetCaptureControl(), {}};
    for (int i = 0; i < Rig.View().PanelReliefToolbar->ControlCount(); ++i) {
      s.Visible.push_back(Rig.View().PanelReliefToolbar->Controls(i)->Visible());
    }
    return s;
  }

  ViewRig Rig;
};

TEST_F(ButtonTipsTest, EveryPadButtonTellsWhatItDoesAndTheKeyThatDoesTheSame) {
  TForm3DView& v = Rig.View();
  struct Case {
    TImage* Normal;
    const char* Tip;
    TKey Key;
  };
  const Case cases[] = {
      {v.Image1Top, "Наклони назад (PgUp)", vkPageUp},
      {v.Image1Left, "Завърти наляво ([)", '['},
      {v.Image1CenterTop, "Завърти обратно на часовниковата стрелка (,)", ','},
      {v.Image1CenterBottom, "Завърти по часовниковата стрелка (.)", '.'},
      {v.Image1Right, "Завърти надясно (])", ']'},
      {v.Image1Bottom, "Наклони напред (PgDn)", vkPageDown},
      {v.Image2Center, "Начален изглед (Home)", vkHome},
      {v.Image3Top, "Премести нагоре (↑)", vkUp},
      {v.Image3Left, "Премести наляво (←)", vkLeft},
      {v.Image3CenterTop, "Приближи (+)", '+'},
      {v.Image3CenterBottom, "Отдалечи (-)", '-'},
      {v.Image3Right, "Премести надясно (→)", vkRight},
      {v.Image3Bottom, "Премести надолу (↓)", vkDown},
  };
  const ButtonManager& buttons = *v.Buttons();
  // Ties the table to the manager: a fourteenth button fails here until it gets a row above.
  ASSERT_EQ(buttons.ButtonCount(), 13);
  for (const Case& c : cases) {
    const ButtonInfo& record = buttons.Button(buttons.FindButton(c.Normal));
    EXPECT_EQ(c.Normal->Hint(), c.Tip) << c.Normal->Name();
    // The lit twin replaces the normal picture under the pointer, so it must carry the same hint
    // or the tip would change with the highlight.
    EXPECT_EQ(record.Active->Hint(), c.Tip) << record.Active->Name();
    EXPECT_EQ(ActionTip(record.ActionId), c.Tip) << c.Normal->Name();
    EXPECT_EQ(ActionForKey(c.Key, 0), record.ActionId) << c.Normal->Name() << ": the key in its tip does another thing";
  }
  // The casts give the list's elements one common type, without which the loop's initializer list
  // could not be deduced.
  for (const TControl* decoration :
       {static_cast<TControl*>(v.Image1TopLeft), static_cast<TControl*>(v.ImageLogo),
        static_cast<TControl*>(v.ImageReliefToolbar), static_cast<TControl*>(v.GLPanel())}) {
    EXPECT_EQ(decoration->Hint(), "") << decoration->Name();
  }
}

TEST_F(ButtonTipsTest, ATipComesAfterThePointerHasRested600msAndGoesWhenItLeaves) {
  TImage& plus = *Rig.View().Image3CenterTop;
  Rig.MoveTo(plus, 10, 8);
  Wait(400);
  Rig.MoveTo(plus, 11, 8);  // still moving: the pause begins again
  // Without a new start the tip would come 200 ms into this wait, as 400 ms had already passed.
  // 599 and then 1 pin the limit at exactly 600.
  Wait(599);
  EXPECT_FALSE(TipShown());
  Wait(1);
  ASSERT_TRUE(TipShown());
  EXPECT_EQ(Rig.Screen.Tip().Text, "Приближи (+)");
  // Taken from the last move, x = 11, not from the first one at 10: the tip belongs where the
  // pointer came to rest.
  const TPoint pointer = Rig.OnScreen(plus, 11, 8);
  EXPECT_EQ(Rig.Screen.Tip().At, (TPoint{pointer.X, pointer.Y + kTipBelowPointer}));

  Rig.MoveTo(plus, 20, 10);  // within the button (now its lit twin): it stays
  EXPECT_TRUE(TipShown());
  Rig.MoveTo(*Rig.View().ImageLogo, 40, 40);
  EXPECT_FALSE(TipShown());

  // Straight onto a neighbour: its own tip, after its own pause.
  Rig.MoveTo(plus, 10, 8);
  Wait(600);
  ASSERT_TRUE(TipShown());
  Rig.MoveTo(*Rig.View().Image3CenterBottom, 10, 5);
  EXPECT_FALSE(TipShown());
  Wait(600);
  EXPECT_EQ(Rig.Screen.Tip().Text, "Отдалечи (-)");
}

TEST_F(ButtonTipsTest, APressTakesTheTipAwayAndNoneComesWhileAButtonIsHeld) {
  TImage& turn = *Rig.View().Image1Right;
  Rig.MoveTo(turn, 15, 15);
  Wait(600);
  ASSERT_TRUE(TipShown());
  // Drops the ShowTip line of the tip just seen, so that the counts below start at the press.
  Rig.Screen.ClearLog();
  Rig.Screen.Press();
  Rig.Process();
  EXPECT_FALSE(TipShown());
  // Held for two seconds, repeating, with moves within the button and onto its neighbour.
  for (int ms = 0; ms < 2000; ms += 30) {
    Rig.MoveTo(turn, 15 + (ms / 30) % 3, 15);
    Wait(30);
  }
  Rig.MoveTo(*Rig.View().Image1CenterTop, 15, 10);
  Wait(1000);
  Rig.MoveTo(*Rig.View().Image1CenterTop, 16, 10);
  Wait(1000);
  EXPECT_EQ(ShowTipCalls(), 0);
  Rig.Screen.Release();
  Rig.Process();
  Wait(1000);
  EXPECT_EQ(ShowTipCalls(), 0) << "no move since the release: no rest begun";

  // Pressed and released without leaving: that tip waits until the pointer has left the button.
  TImage& home = *Rig.View().Image2Center;
  Rig.MoveTo(home, 20, 40);
  Rig.Screen.Press();
  Rig.Screen.Release();
  Rig.Process();
  // A move after the release would normally begin a rest, and 1000 ms is well over the 600 needed,
  // so a count of 0 shows the tip is being held back.
  Rig.MoveTo(home, 21, 40);
  Wait(1000);
  EXPECT_EQ(ShowTipCalls(), 0);
  // Going to the logo leaves the button, which ends the holding back; the return then needs a full
  // rest again.
  Rig.MoveTo(*Rig.View().ImageLogo, 40, 40);
  Rig.MoveTo(home, 20, 40);
  Wait(600);
  EXPECT_EQ(Rig.Screen.Tip().Text, "Начален изглед (Home)");
}

TEST_F(ButtonTipsTest, TheTipLeavesTheToolbarsStatesAndTheCaptureAlone) {
  TImage& down = *Rig.View().Image3Bottom;
  Rig.MoveTo(down, 12, 12);
  // Taken after the move has lit the button but before the rest is over, so a later difference can
  // come only from the wait and the tip.
  const ToolbarState lit = Toolbar();
  ASSERT_EQ(lit.Current, Rig.View().Image3BottomActive);
  Rig.Screen.ClearLog();
  Wait(600);
  ASSERT_TRUE(TipShown());
  EXPECT_EQ(Toolbar(), lit);
  // Comparing the log with a list made of its own first line demands exactly one entry; the next
  // check tells which one.
  EXPECT_EQ(Rig.Screen.Log(), std::vector<std::string>{Rig.Screen.Log().front()});
  EXPECT_EQ(Rig.Screen.Log().front().rfind("ShowTip(", 0), 0u) << "the tip asked the backend for nothing else";
  EXPECT_EQ(Rig.Screen.GrabWindow(), Rig.View().PanelReliefToolbar->Handle()) << "the lit button keeps the capture";
}

TEST_F(ButtonTipsTest, AKeyOrTheWheelTakesTheTipAway) {
  Rig.Screen.Focus(Rig.View().Handle());
  TImage& left = *Rig.View().Image3Left;
  for (int how = 0; how < 2; ++how) {
    // Leaving for the logo lets the second round begin a fresh rest on the same button, where the
    // first round's key had taken the tip away.
    Rig.MoveTo(*Rig.View().ImageLogo, 40, 40);
    Rig.MoveTo(left, 10, 10);
    Wait(600);
    ASSERT_TRUE(TipShown());
    if (how == 0) {
      Rig.Screen.PressKey('a');
      Rig.Screen.ReleaseKey('a');
    } else {
      Rig.Screen.Wheel(1);
    }
    Rig.Process();
    EXPECT_FALSE(TipShown()) << (how == 0 ? "key" : "wheel");
  }
}

}  // namespace
